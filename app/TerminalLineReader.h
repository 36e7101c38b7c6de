// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Lines typed on a terminal through GNU readline: editing with the arrow
// keys and the usual keys of a shell, and a history (the up arrow, Ctrl-R)
// kept in a file of the user's between sessions.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/HistoryFile.h"
#include "app/LineReader.h"

namespace zax {

/// Where the console's history is kept: $XDG_STATE_HOME/omnizax/history,
/// else ~/.local/state/omnizax/history; "" without either variable.
std::filesystem::path consoleHistoryFile();

/// Standard input and output are the terminal. Only one reader exists at a
/// time: readline's state is the process's own.
class TerminalLineReader final : public LineReader {
 public:
  /// Reads the history from `historyFile` (made, readable by the user
  /// alone, when missing; see HistoryFile for what is refused). A file that
  /// cannot be kept is told once on standard error, and the history then
  /// lasts for this session only.
  explicit TerminalLineReader(std::filesystem::path historyFile);
  ~TerminalLineReader() override;
  TerminalLineReader(const TerminalLineReader&) = delete;
  TerminalLineReader& operator=(const TerminalLineReader&) = delete;

  std::optional<std::string> readLine(std::string_view prompt, bool remember) override;

 private:
  void remember(const std::string& line);
  void tellHistoryNotKept(const std::string& problem) const;

  std::filesystem::path historyFile_;
  std::optional<HistoryFile> history_;  // nothing when the history is not kept
};

}  // namespace zax
