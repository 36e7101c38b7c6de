#include "app/ConsoleIo.h"

#include <istream>
#include <ostream>

#include "engine/Text.h"

namespace zax {

ConsoleIo::ConsoleIo(std::istream& in, std::ostream& out, std::ostream& err, bool interactive)
    : in_(in), out_(out), err_(err), interactive_(interactive) {}

std::optional<std::string> ConsoleIo::readLine(std::string_view prompt) {
  if (interactive_ && !prompt.empty()) out_ << prompt << std::flush;
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return utf8ToCp1252(line);
}

std::optional<std::string> ConsoleIo::ask(std::string_view prompt) {
  out_ << cp1252ToUtf8(prompt) << '\n' << std::flush;
  return readLine("");
}

Answer ConsoleIo::askYesNo(std::string_view prompt, bool withCancel) {
  const Answer none = withCancel ? Answer::cancel : Answer::no;
  const std::string choices = withCancel ? " (Yes/No/Cancel)" : " (Yes/No)";
  for (;;) {
    const auto line = ask(std::string(prompt) + choices);
    if (!line) return none;
    const std::string answer = upperTrim(*line);
    if (answer.empty()) return none;
    if (answer == "Y" || answer == "YES") return Answer::yes;
    if (answer == "N" || answer == "NO") return Answer::no;
    if (withCancel && (answer == "C" || answer == "CANCEL")) return Answer::cancel;
  }
}

void ConsoleIo::print(std::string_view text) {
  std::string line = cp1252ToUtf8(text);
  for (char& c : line) {
    if (c == '\r') c = '\n';
  }
  out_ << line << '\n' << std::flush;
}

void ConsoleIo::printMessage(std::string_view text) {
  out_ << "*** " << cp1252ToUtf8(text) << '\n' << std::flush;
}

void ConsoleIo::printError(std::string_view text) { err_ << text << '\n' << std::flush; }

}  // namespace zax
