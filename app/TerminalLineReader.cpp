// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "app/TerminalLineReader.h"

// readline's header needs stdio's declarations first.
#include <cstdio>
// clang-format off
#include <readline/history.h>
#include <readline/readline.h>
// clang-format on

#include <clocale>
#include <cstdlib>
#include <iostream>

#include "base/Text.h"
#include "engine/ReplyPipeline.h"

namespace zax {
namespace {

namespace fs = std::filesystem;

bool sameAsLast(const std::string& line) {
  const HIST_ENTRY* last = history_get(history_base + history_length - 1);
  return last && line == last->line;
}

}  // namespace

fs::path consoleHistoryFile() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
    return fs::path(state) / "omnizax" / "history";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "state" / "omnizax" / "history";
  }
  return {};
}

TerminalLineReader::TerminalLineReader(fs::path historyFile)
    : historyFile_(std::move(historyFile)) {
  // Line editing counts characters, not bytes, in the terminal's encoding.
  std::setlocale(LC_CTYPE, "");
  rl_readline_name = "omnizax";
  // A chat has no file names to complete: Tab is typed as it is.
  rl_bind_key('\t', rl_insert);
  using_history();
  stifle_history(kHistoryLines);
  if (historyFile_.empty()) return;
  // Readline never sees the file's name: its own reads and writes would
  // follow a link and wait on a FIFO.
  std::string problem;
  history_ = HistoryFile::open(historyFile_, problem);
  if (!history_) {
    tellHistoryNotKept(problem);
    return;
  }
  for (const auto& line : history_->lines()) add_history(line.c_str());
}

TerminalLineReader::~TerminalLineReader() { clear_history(); }

std::optional<std::string> TerminalLineReader::readLine(std::string_view prompt, bool remember) {
  char* typed = ::readline(std::string(prompt).c_str());
  if (!typed) {
    // The end of input (Ctrl-D): the shell's prompt starts on a line of its own.
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return std::nullopt;
  }
  std::string line(typed);
  std::free(typed);
  // The history keeps what the console takes of the line: a pasted
  // megabyte would otherwise come back, whole, at every start.
  if (remember) this->remember(std::string(firstCharacters(line, kLongestTypedLine)));
  return line;
}

void TerminalLineReader::remember(const std::string& line) {
  if (line.empty() || sameAsLast(line)) return;
  add_history(line.c_str());
  if (!history_) return;
  // Each line is added as it is typed, so a session that ends abruptly
  // keeps what it had; the file stays as long as the history.
  if (const std::string problem = history_->append(line); !problem.empty()) {
    tellHistoryNotKept(problem);
    history_.reset();
  }
}

void TerminalLineReader::tellHistoryNotKept(const std::string& problem) const {
  std::cerr << "omnizax: the history cannot be kept in " << historyFile_.string() << ": " << problem
            << '\n';
}

}  // namespace zax
