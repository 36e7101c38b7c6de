// Desktop entries and their Exec lines: any file is read without harm, and
// the arguments of a valid command line, quoted again, parse to themselves.
//
// Input: the bytes of a .desktop file; its Exec value, and the whole input
// taken as an Exec value, are both parsed.

#include "fuzz/FuzzSupport.h"
#include "launcher/DesktopEntry.h"
#include "launcher/DesktopExec.h"

namespace {

using zax::fuzz::check;

// An argument in double quotes, with the characters that need it escaped:
// a backslash before the quoting's own, and "%%" for a "%", which stands
// for itself in quotes only when no "%" follows it.
std::string inQuotes(std::string_view argument) {
  std::string text = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') text += '\\';
    if (c == '%') text += '%';
    text += c;
  }
  return text + '"';
}

void checkExecLine(std::string_view exec) {
  const zax::ExecLine line = zax::parseExecLine(exec);
  check(line.valid() != line.arguments.empty(), "a valid line has a program, an invalid none");
  if (!line.valid()) return;
  std::string again;
  for (const auto& argument : line.arguments) again += inQuotes(argument) + " ";
  const zax::ExecLine reparsed = zax::parseExecLine(again);
  check(reparsed.valid(), "quoted arguments parse");
  check(reparsed.arguments == line.arguments, "quoted arguments parse to themselves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = zax::fuzz::bytesOf(data, size);
  const zax::DesktopEntry entry = zax::parseDesktopEntry(bytes);
  entry.isShownApplication();
  checkExecLine(entry.exec);
  checkExecLine(bytes);
  check(zax::unescapeDesktopString(bytes).size() <= bytes.size(), "unescaping never lengthens");
  return 0;
}
