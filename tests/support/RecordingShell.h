// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// A shell that starts nothing and remembers what it was asked to open.

#include <string>
#include <vector>

#include "platform/Shell.h"

namespace zax::test {

class RecordingShell final : public Shell {
 public:
  bool open(const std::string& file, const std::string& directory, ShowStyle style) override {
    opened.push_back(directory + file);
    styles.push_back(style);
    return true;
  }
  OpenOutcome openProgram(const std::string& file, const std::string& directory,
                          ShowStyle style) override {
    open(file, directory, style);
    return {OpenResult::opened, process};
  }
  /// What was opened, its folder before its name.
  std::vector<std::string> opened;
  std::vector<ShowStyle> styles;  ///< how each was asked to show
  /// The process a start reports.
  int process = 0;
};

}  // namespace zax::test
