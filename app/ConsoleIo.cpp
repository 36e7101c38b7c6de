#include "app/ConsoleIo.h"

#include <istream>
#include <ostream>

#include "base/Text.h"
#include "engine/ReplyPipeline.h"

namespace zax {
namespace {

// UTF-8 takes at most four bytes a character: a line cut after this many
// bytes still holds more characters than are kept.
constexpr std::size_t kLongestLineBytes = 4 * kLongestTypedLine + 1;

}  // namespace

ConsoleIo::ConsoleIo(std::istream& in, std::ostream& out, std::ostream& err, bool interactive)
    : reader_(std::make_unique<StreamLineReader>(in, out, kLongestLineBytes)),
      out_(out),
      err_(err),
      interactive_(interactive) {}

ConsoleIo::~ConsoleIo() = default;

void ConsoleIo::readFrom(std::unique_ptr<LineReader> reader) { reader_ = std::move(reader); }

std::optional<std::string> ConsoleIo::readLine(std::string_view prompt) {
  return nextLine(prompt, true);
}

std::optional<std::string> ConsoleIo::nextLine(std::string_view prompt, bool remember) {
  auto read = reader_->readLine(interactive_ ? prompt : std::string_view{}, remember);
  if (!read) return std::nullopt;
  std::string_view line = *read;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view kept = firstCharacters(line, kLongestTypedLine);
  if (kept.size() < line.size() && !cutTold_) {
    printError("omnizax: typed lines are cut to " + std::to_string(kLongestTypedLine) +
               " characters");
    cutTold_ = true;
  }
  return utf8ToCp1252(kept);
}

std::optional<std::string> ConsoleIo::ask(std::string_view prompt) {
  out_ << cp1252ToUtf8(prompt) << '\n' << std::flush;
  // An answer to a question is not a line to recall.
  return nextLine("", false);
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
