// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// The console's history file: the lines typed on a terminal, kept between
// sessions. It lies in a folder of the user's, where anything may have been
// put at its name, so it is used only while it is a plain file of the
// user's own: never through a symbolic link (not even a dangling one), never
// a FIFO or a device (whose open could wait for ever), never one of another
// user's. It is readable by the user alone, and holds the last
// kHistoryLines lines.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace zax {

/// How many lines the history keeps, in memory and in its file.
inline constexpr int kHistoryLines = 1000;

/// The most of a history file that is read: its last 4 MiB. A thousand
/// lines of what people type take far less; of a larger file only the
/// latest lines count, and the file is cut down to them.
inline constexpr std::uint64_t kHistoryReadLimit = std::uint64_t{4} << 20;

class HistoryFile {
 public:
  /// Opens the history at `path`, made (0600, with its folders) when
  /// missing; an existing file is made 0600 and cut down to its last
  /// kHistoryLines lines (a new file renamed over it). Nothing, with the
  /// reason in `problem`, when it is not a plain file of the user's or
  /// cannot be read.
  static std::optional<HistoryFile> open(const std::filesystem::path& path, std::string& problem);

  /// The lines it holds, the oldest first: at most kHistoryLines, none empty.
  const std::deque<std::string>& lines() const { return lines_; }

  /// Adds `line` (one line, not empty) at the end, and cuts the file down to
  /// the last kHistoryLines lines once it holds more. "" when it is stored,
  /// else why not (the file has been replaced by something else, the disk
  /// is full).
  std::string append(const std::string& line);

 private:
  explicit HistoryFile(std::filesystem::path path) : path_(std::move(path)) {}

  /// Writes lines_ to a new file beside it, readable by the user alone, and
  /// renames that over it; "" when done, else why not.
  std::string rewrite();

  std::filesystem::path path_;
  std::deque<std::string> lines_;
};

}  // namespace zax
