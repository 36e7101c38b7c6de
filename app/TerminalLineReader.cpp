// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "app/TerminalLineReader.h"

// readline's header needs stdio's declarations first.
#include <cstdio>
// clang-format off
#include <readline/history.h>
#include <readline/readline.h>
// clang-format on

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>

namespace zax {
namespace {

namespace fs = std::filesystem;

// Makes the history file, readable and writable by the user alone, unless it
// is there; the reason when it cannot be made.
std::string prepareHistoryFile(const fs::path& file) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return error.message();
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return "";
}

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
  if (const std::string problem = prepareHistoryFile(historyFile_); !problem.empty()) {
    std::cerr << "omnizax: the history cannot be kept in " << historyFile_.string() << ": "
              << problem << '\n';
    historyFile_.clear();
    return;
  }
  read_history(historyFile_.c_str());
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
  if (remember) this->remember(line);
  return line;
}

void TerminalLineReader::remember(const std::string& line) {
  if (line.empty() || sameAsLast(line)) return;
  add_history(line.c_str());
  if (historyFile_.empty()) return;
  // Each line is added as it is typed, so a session that ends abruptly
  // keeps what it had; the file stays as long as the history.
  if (append_history(1, historyFile_.c_str()) == 0) {
    history_truncate_file(historyFile_.c_str(), kHistoryLines);
  }
}

}  // namespace zax
