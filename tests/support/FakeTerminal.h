// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// A stand-in for a terminal program: a script that writes the arguments it
// was started with, one a line, into a file, and does nothing else.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Appears.h"

namespace zax::test {

class FakeTerminal {
 public:
  /// Writes the script `name` into `folder`, its record beside it.
  FakeTerminal(const std::filesystem::path& folder, const std::string& name)
      : record_(folder / (name + ".argv")) {
    const auto script = folder / name;
    // Written whole under another name first, so a reader never sees half.
    std::ofstream(script) << "#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; "
                             "done > '"
                          << record_.string() << ".part' && /bin/mv '" << record_.string()
                          << ".part' '" << record_.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }

  /// The arguments of its start, waited for; empty when it did not start.
  std::vector<std::string> arguments() const {
    std::vector<std::string> lines;
    if (!appears(record_)) return lines;
    std::ifstream in(record_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  /// Whether it was started at all (without waiting).
  bool started() const { return std::filesystem::exists(record_); }

 private:
  std::filesystem::path record_;
};

}  // namespace zax::test
