// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Word of a data file that could not be written, for standard error. The
// persona's reply does not tell it, so a user would take a lost fact for
// kept; told once per file, so a full disk does not repeat it at every line.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace zax {

class UnwrittenFileNotices {
 public:
  /// The line to tell (without its line end), naming the file in full, the
  /// first time `file` could not be written; nothing for a file told before.
  std::optional<std::string> firstNotice(const std::filesystem::path& file,
                                         const std::error_code& error);

 private:
  std::set<std::filesystem::path> told_;
};

}  // namespace zax
