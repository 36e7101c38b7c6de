// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/ProgramPath.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(ProgramPath, NamesAreLookedUpInTheSearchPathInOrderAndPathsTakenAsTheyAre) {
  TempFolder first;
  TempFolder second;
  for (const TempFolder* folder : {&first, &second}) {
    folder->write("tool", "#!/bin/sh\n");
    fs::permissions(*folder / "tool", fs::perms::owner_all);
  }
  first.write("plain", "not runnable");
  fs::create_directory(first / "folder");
  fs::permissions(first / "folder", fs::perms::owner_all);
  const std::string both = first.path().string() + ":" + second.path().string();
  struct Row {
    const char* name;
    std::string program;
    std::string searchPath;
    std::optional<std::string> found;
  };
  const Row rows[] = {
      {"the first folder wins", "tool", both, (first / "tool").string()},
      {"empty and relative folders are passed over", "tool",
       "::.:relative:" + second.path().string(), (second / "tool").string()},
      {"a file without an execute bit", "plain", first.path().string(), std::nullopt},
      {"a folder", "folder", first.path().string(), std::nullopt},
      {"a path, as it is", (second / "tool").string(), "", (second / "tool").string()},
      {"a path that is not there", (second / "none").string(), both, std::nullopt},
      {"not installed", "omnizax-no-such-tool", both, std::nullopt},
      {"no name", "", both, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(findProgram(row.program, row.searchPath), row.found) << row.name;
  }
}

}  // namespace
}  // namespace zax
