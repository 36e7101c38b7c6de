// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "platform/WorkingFolder.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(WorkingFolder, AProgramInTheBuildOrOneFolderBelowFindsTheBuildsFoldersAndNoOtherDoes) {
  TempFolder build;
  fs::create_directories(build / "tests/deeper");
  build.write(std::string(kBuildFolderMarker),
              "assets /b/assets\nassets /src/assets\ntools /b\nassets relative/x\n"
              "other /y\nno-blank\n");
  struct Row {
    const char* name;
    fs::path binaries;
    bool found;
  };
  const Row rows[] = {
      {"beside the marker", build.path(), true},
      {"one folder below", build / "tests", true},
      {"two folders below", build / "tests/deeper", false},
      {"an installed program", "/usr/bin", false},
  };
  for (const Row& row : rows) {
    const auto folders = buildFoldersFor(row.binaries);
    ASSERT_EQ(folders.has_value(), row.found) << row.name;
    if (!folders) continue;
    // Relative paths and lines of other kinds are passed over.
    EXPECT_EQ(folders->assets, (std::vector<fs::path>{"/b/assets", "/src/assets"})) << row.name;
    EXPECT_EQ(folders->tools, std::vector<fs::path>{"/b"}) << row.name;
  }
}

TEST(WorkingFolder, TheTestsOwnBuildNamesItsAssetsAfterTheInstalledShareFolder) {
  const auto folders = installedAssetFolders();
  ASSERT_GE(folders.size(), 3u);
  EXPECT_EQ(folders[0], (programFolder() / "../share/omnizax").lexically_normal());
  EXPECT_TRUE(fs::exists(folders.back() / "MOREKNOW.zx")) << folders.back();
}

}  // namespace
}  // namespace zax
