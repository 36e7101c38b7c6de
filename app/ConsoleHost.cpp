#include "app/ConsoleHost.h"

#include "app/ProgramStart.h"

namespace zax {

std::optional<std::string> ConsoleHost::inputBox(std::string_view prompt, std::string_view,
                                                 std::string_view defaultText) {
  auto line = io_.ask(prompt);
  if (!line) return std::nullopt;
  // An empty line keeps the default text, as pressing OK in the box would.
  if (line->empty()) return std::string(defaultText);
  return line;
}

ProgramOpen ConsoleHost::openProgram(const std::string& file, const std::string& directory) {
  return programOpenOf(shell_.openWithResult(file, directory, ShowStyle::maximised));
}

Answer ConsoleHost::messageBox(std::string_view text, std::string_view, Buttons buttons, Icon) {
  switch (buttons) {
    case Buttons::ok: io_.printMessage(text); return Answer::ok;
    case Buttons::yesNo:
    case Buttons::yesNoDefaultNo: return io_.askYesNo(text, false);
    case Buttons::yesNoCancel: return io_.askYesNo(text, true);
  }
  return Answer::ok;
}

void ConsoleHost::fileNotWritten(const std::filesystem::path& file, const std::error_code& error) {
  if (const auto notice = unwritten_.firstNotice(file, error)) io_.printError(*notice);
}

std::string ConsoleHost::openFile(std::string_view, std::string_view) {
  return io_.ask("File name:").value_or("");
}

}  // namespace zax
