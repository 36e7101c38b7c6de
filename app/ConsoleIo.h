#pragma once
// Lines in and out of the terminal: UTF-8 outside, Windows-1252 inside.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/LineReader.h"
#include "base/Dialogs.h"

namespace zax {

class ConsoleIo {
 public:
  /// `interactive`: standard input is a terminal, so prompts are printed.
  /// Lines are read from `in` as they come.
  ConsoleIo(std::istream& in, std::ostream& out, std::ostream& err, bool interactive);
  ~ConsoleIo();

  /// Lines are read from `reader` from now on (a terminal's line editing).
  void readFrom(std::unique_ptr<LineReader> reader);

  /// The next typed line, or nothing at the end of input; `prompt` is shown
  /// only on a terminal, and the line goes into the history. A line longer
  /// than kLongestTypedLine characters is cut to that length (the first
  /// time, standard error says so).
  std::optional<std::string> readLine(std::string_view prompt = "> ");
  /// An input box: prints the prompt (always) and reads the next line.
  std::optional<std::string> ask(std::string_view prompt);
  /// A Yes/No(/Cancel) question: the prompt, then Y/YES, N/NO, C/CANCEL in any
  /// case; an empty line or the end of input is Cancel, or No without Cancel.
  Answer askYesNo(std::string_view prompt, bool withCancel);
  /// Prints a display text; each "\r" line break becomes a new line.
  void print(std::string_view text);
  /// Prints a message box as one line that begins with "*** ".
  void printMessage(std::string_view text);
  /// A line on standard error (UTF-8 as it is; the program's standard
  /// streams show its control characters safely, see TerminalSafeOutput).
  void printError(std::string_view text);

  bool interactive() const { return interactive_; }

 private:
  /// A line from the reader, converted and cut.
  std::optional<std::string> nextLine(std::string_view prompt, bool remember);

  std::unique_ptr<LineReader> reader_;
  std::ostream& out_;
  std::ostream& err_;
  bool interactive_;
  bool cutTold_ = false;
};

}  // namespace zax
