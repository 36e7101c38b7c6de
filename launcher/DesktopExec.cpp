/*
 * Splits a command line in one pass over its characters, with one flag for being inside quotes and
 * one for whether the current argument exists. Characters gather in a single string, which a blank
 * outside quotes or the end of the input turns into an argument. The first error ends the pass and
 * returns a result without any of the arguments gathered so far.
 */
#include "launcher/DesktopExec.h"

namespace zax {
namespace {

// Field codes, each removed: the program is started without files or URLs.
struct FieldCode {
  char code;
  std::string_view meaning;
};

constexpr FieldCode kFieldCodes[] = {
    {'f', "a single file"},
    {'F', "a list of files"},
    {'u', "a single URL"},
    {'U', "a list of URLs"},
    {'i', "the icon"},
    {'c', "the translated name"},
    {'k', "the entry's location"},
    // Deprecated codes, dropped.
    {'d', "folder of a file"},
    {'D', "folders of files"},
    {'n', "file name"},
    {'N', "file names"},
    {'v', "device"},
    {'m', "mini icon"},
};

bool isFieldCode(char c) {
  for (const auto& field : kFieldCodes) {
    if (field.code == c) return true;
  }
  return false;
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Inside double quotes a backslash escapes only these characters.
bool isQuotedEscape(char c) { return c == '"' || c == '`' || c == '$' || c == '\\'; }

ExecLine invalid(std::string why) { return {{}, std::move(why)}; }

}  // namespace

ExecLine parseExecLine(std::string_view exec) {
  ExecLine line;
  std::string argument;
  bool inArgument = false;  // something was written, or quotes were opened
  bool inQuotes = false;
  auto finishArgument = [&] {
    // The flag decides, not the text: `app "" %U` gives "app" and an empty argument, while the
    // lone field code leaves nothing.
    if (inArgument) line.arguments.push_back(std::move(argument));
    // A moved-from string has no guaranteed content, so it is emptied before the next argument
    // starts.
    argument.clear();
    inArgument = false;
  };
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (inQuotes) {
      if (c == '"') {
        // A closing quote does not end the argument: `a"b c"d` becomes the single argument "ab
        // cd".
        inQuotes = false;
      } else if (c == '\\' && i + 1 < exec.size() && isQuotedEscape(exec[i + 1])) {
        argument += exec[++i];
      } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
        argument += exec[++i];  // the quotes are undone first, so "%%" is "%" in them too
      } else {
        argument += c;
      }
    } else if (isSeparator(c)) {
      finishArgument();
    } else if (c == '"') {
      inQuotes = true;
      inArgument = true;
    } else if (c == '%') {
      // This test must come before the `++i` below, which would otherwise read past the end.
      if (i + 1 == exec.size()) return invalid("the command line ends with a lone %");
      const char code = exec[++i];
      if (code == '%') {
        argument += '%';
        inArgument = true;
      } else if (!isFieldCode(code)) {
        return invalid(std::string("unknown field code %") + code);
      }
    } else {
      argument += c;
      inArgument = true;
    }
  }
  if (inQuotes) return invalid("a quote is not closed");
  finishArgument();
  // Reached by blank input and also by a line of field codes alone, such as `%U`.
  if (line.arguments.empty()) return invalid("the command line is empty");
  return line;
}

}  // namespace zax
