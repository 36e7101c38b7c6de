/*
 * Searches real temporary folders for files: exact spelling before any other case, several asset
 * folders in order, and changes made between searches. The tests alter a folder and then ask the
 * same finder again, so a stale listing would show up as a wrong name.
 */
#include "engine/DataFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Waits until what was written so far counts as settled, so that the
// finder keeps its listings from here on.
void letSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }

// Returns the name as spelled on disk, not as asked for, so the tests can tell which of two
// spellings was picked.
std::string foundName(DataFileFinder& finder, const fs::path& folder, std::string_view name) {
  const auto found = finder.find(folder, name);
  return found ? found->path.filename().string() : "(none)";
}

TEST(DataFileFinder, TheExactNameComesFirstThenAnyCase) {
  TempFolder folder;
  folder.write("moreknow.ZX", "a");
  folder.write("MOREKNOW.zx", "b");
  DataFileFinder finder;
  EXPECT_EQ(foundName(finder, folder.path(), "MOREKNOW.zx"), "MOREKNOW.zx");
  // Needs a file system that tells case apart; otherwise both spellings would be one file and
  // nothing would be left to find.
  fs::remove(folder / "MOREKNOW.zx");
  EXPECT_EQ(foundName(finder, folder.path(), "MOREKNOW.zx"), "moreknow.ZX");
  EXPECT_EQ(foundName(finder, folder.path(), "LEARN.DAT"), "(none)");
  // Unlike the finder, findFileNoCase still gives a path when nothing matches: the folder joined
  // with the name as asked.
  EXPECT_EQ(findFileNoCase(folder.path(), "LEARN.DAT"), folder / "LEARN.DAT");
  EXPECT_EQ(foundName(finder, folder / "missing", "LEARN.DAT"), "(none)");
}

TEST(DataFileFinder, AssetsArePlainFilesFromTheWorkingFolderOnward) {
  TempFolder working;
  TempFolder assets;
  fs::create_directory(working / "MOREKNOW.zx");  // a folder is no asset
  assets.write("moreknow.zx", "x");
  DataFolders folders{working.path(), {working / "missing", assets.path()}};
  DataFileFinder finder;
  const auto found = finder.findAsset(folders, "MOREKNOW.zx");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, assets / "moreknow.zx");
  EXPECT_TRUE(found->stamp.regular);
  EXPECT_EQ(found->stamp.size, 1u);
  EXPECT_EQ(findAsset(folders, "ZAX1.MID"), std::nullopt);
}

TEST(DataFileFinder, EveryChangeToAKeptFolderIsSeenAtTheNextSearch) {
  TempFolder folder;
  folder.write("BOB.ZAX", "x");
  // Without this wait the listing would be too fresh to be kept, and the steps below would not
  // test a kept one.
  letSettle();
  DataFileFinder finder;
  // The listing is kept from here on; each change below must still show.
  EXPECT_EQ(foundName(finder, folder.path(), "programs.dat"), "(none)");
  const struct {
    const char* name;
    std::function<void()> change;
    const char* found;
  } steps[] = {
      {"added", [&] { folder.write("PROGRAMS.DAT", "x"); }, "PROGRAMS.DAT"},
      {"renamed", [&] { fs::rename(folder / "PROGRAMS.DAT", folder / "Programs.dat"); },
       "Programs.dat"},
      {"removed", [&] { fs::remove(folder / "Programs.dat"); }, "(none)"},
  };
  // The steps build on each other, so their order matters: the rename needs the added file and the
  // removal needs the renamed one.
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(foundName(finder, folder.path(), "programs.dat"), step.found) << step.name;
  }
}

}  // namespace
}  // namespace zax
