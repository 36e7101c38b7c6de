#include "app/ConsoleIo.h"

#include <istream>
#include <ostream>

#include "engine/ReplyPipeline.h"
#include "engine/Text.h"

namespace zax {
namespace {

// UTF-8 takes at most four bytes a character: a line cut after this many
// bytes still holds more characters than are kept.
constexpr std::size_t kLongestLineBytes = 4 * kLongestTypedLine + 1;

// std::getline without its appetite: the bytes of a line past `limit` are
// read and dropped, so an endless line cannot fill the memory. False at the
// end of input.
bool readLineUpTo(std::istream& in, std::size_t limit, std::string& line) {
  line.clear();
  std::streambuf* bytes = in.rdbuf();
  bool any = false;
  for (int c = bytes->sbumpc(); c != std::char_traits<char>::eof(); c = bytes->sbumpc()) {
    any = true;
    if (c == '\n') return true;
    if (line.size() < limit) line += static_cast<char>(c);
  }
  in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
  return any;
}

}  // namespace

ConsoleIo::ConsoleIo(std::istream& in, std::ostream& out, std::ostream& err, bool interactive)
    : in_(in), out_(out), err_(err), interactive_(interactive) {}

std::optional<std::string> ConsoleIo::readLine(std::string_view prompt) {
  if (interactive_ && !prompt.empty()) out_ << prompt << std::flush;
  std::string line;
  if (!readLineUpTo(in_, kLongestLineBytes, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::string text = utf8ToCp1252(line);
  if (text.size() > kLongestTypedLine) {
    text.resize(kLongestTypedLine);
    if (!cutTold_) {
      printError("omnizax: typed lines are cut to " + std::to_string(kLongestTypedLine) +
                 " characters");
      cutTold_ = true;
    }
  }
  return text;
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
