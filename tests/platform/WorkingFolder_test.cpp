// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "platform/WorkingFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The working folder as it was before a test entered another.
class StaysInFolder : public testing::Test {
 protected:
  ~StaysInFolder() override { fs::current_path(before_); }

 private:
  fs::path before_ = fs::current_path();
};

fs::perms modeOf(const fs::path& folder) { return fs::status(folder).permissions(); }

constexpr auto kPrivate = fs::perms::owner_all;
constexpr auto kOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                       fs::perms::others_read | fs::perms::others_exec;

using WorkingFolderTrust = StaysInFolder;

TEST_F(WorkingFolderTrust, AFolderOthersCanWriteToIsRefusedUnlessSharedOrTheProgramsOwn) {
  struct Row {
    const char* name;
    fs::perms mode;
    DataFolderUse use;
    bool entered;
    fs::perms modeAfter;
  };
  const auto groupWritable = kOpen | fs::perms::group_write;
  const auto everyonesFolder = fs::perms::all | fs::perms::sticky_bit;
  const Row rows[] = {
      {"the user's own", kOpen, DataFolderUse::ownOnly, true, kOpen},
      {"group-writable", groupWritable, DataFolderUse::ownOnly, false, groupWritable},
      {"writable by all, as /tmp", everyonesFolder, DataFolderUse::ownOnly, false, everyonesFolder},
      {"the default folder, made under umask 002", groupWritable, DataFolderUse::ownMadePrivate,
       true, kOpen},
      {"the default folder, writable by all", fs::perms::all, DataFolderUse::ownMadePrivate, true,
       kOpen},
      {"shared on purpose", fs::perms::all, DataFolderUse::shared, true, fs::perms::all},
  };
  for (const Row& row : rows) {
    TempFolder temp;
    fs::create_directory(temp / "data");
    fs::permissions(temp / "data", row.mode);
    const auto error = enterWorkingFolder(temp / "data", row.use);
    EXPECT_EQ(!error, row.entered) << row.name << ": " << error.value_or("");
    EXPECT_EQ(modeOf(temp / "data"), row.modeAfter) << row.name;
    if (!error) continue;
    EXPECT_NE(error->find("can be written by other users"), std::string::npos) << *error;
    EXPECT_NE(error->find("chmod go-w " + (temp / "data").string()), std::string::npos) << *error;
    EXPECT_NE(error->find("--shared-data"), std::string::npos) << *error;
  }
}

// A folder made anew is the user's alone, whatever the umask; the folders
// above it are made as the system makes folders.
TEST_F(WorkingFolderTrust, AMissingFolderIsMadeWritableByTheUserAlone) {
  TempFolder temp;
  const mode_t before = ::umask(0);
  const auto error = enterWorkingFolder(temp / "state/omnizax", DataFolderUse::ownOnly);
  ::umask(before);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(modeOf(temp / "state/omnizax"), kPrivate);
  EXPECT_EQ(fs::current_path(), fs::canonical(temp / "state/omnizax"));
}

TEST_F(WorkingFolderTrust, AnotherUsersFolderIsRefusedAndLeftAsItIsUnlessShared) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user takes root";
  for (const DataFolderUse use : {DataFolderUse::ownOnly, DataFolderUse::ownMadePrivate}) {
    TempFolder temp;
    fs::create_directory(temp / "data");
    fs::permissions(temp / "data", fs::perms::all);
    ASSERT_EQ(::chown((temp / "data").c_str(), 4242, 4242), 0);
    const auto error = enterWorkingFolder(temp / "data", use);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("belongs to another user (user id 4242)"), std::string::npos) << *error;
    EXPECT_NE(error->find("--shared-data"), std::string::npos) << *error;
    EXPECT_EQ(modeOf(temp / "data"), fs::perms::all);
    EXPECT_FALSE(enterWorkingFolder(temp / "data", DataFolderUse::shared));
  }
}

}  // namespace
}  // namespace zax
