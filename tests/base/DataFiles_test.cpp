#include "base/DataFiles.h"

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
  fs::remove(folder / "MOREKNOW.zx");
  EXPECT_EQ(foundName(finder, folder.path(), "MOREKNOW.zx"), "moreknow.ZX");
  EXPECT_EQ(foundName(finder, folder.path(), "LEARN.DAT"), "(none)");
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

// What must come from the installation alone (the help) is never taken
// from the working folder, and a folder of its name is no asset either.
TEST(DataFileFinder, AnInstalledAssetIsNeverTheWorkingFolders) {
  TempFolder working, first, second;
  working.write("OMNIZAX.HLP", "sent");
  fs::create_directory(first / "omnizax.hlp");
  second.write("Omnizax.Hlp", "ours");
  EXPECT_EQ(
      findInstalledAsset(DataFolders{working.path(), {first.path(), second.path()}}, "OMNIZAX.HLP"),
      second / "Omnizax.Hlp");
  EXPECT_EQ(findInstalledAsset(DataFolders{working.path(), {first.path()}}, "OMNIZAX.HLP"),
            std::nullopt);
}

// The working folder is looked at at every search; the asset folders, the
// installation's, once, unless the asset found there goes.
TEST(DataFileFinder, AssetsFollowTheWorkingFolderAndAnAssetThatWentIsLookedForAfresh) {
  TempFolder working;
  TempFolder first;
  TempFolder second;
  second.write("MOREKNOW.zx", "x");
  DataFolders folders{working.path(), {first.path(), second.path()}};
  DataFileFinder finder;
  auto found = [&] {
    const auto asset = finder.findAsset(folders, "MOREKNOW.zx");
    return asset ? asset->path : fs::path("(none)");
  };
  EXPECT_EQ(found(), second / "MOREKNOW.zx");
  const struct {
    const char* name;
    std::function<void()> change;
    fs::path found;
  } steps[] = {
      {"one put in the working folder", [&] { working.write("moreknow.zx", "w"); },
       working / "moreknow.zx"},
      {"the working folder's removed", [&] { fs::remove(working / "moreknow.zx"); },
       second / "MOREKNOW.zx"},
      {"the asset removed", [&] { fs::remove(second / "MOREKNOW.zx"); }, "(none)"},
      {"the asset back", [&] { second.write("MoreKnow.ZX", "y"); }, second / "MoreKnow.ZX"},
  };
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(found(), step.found) << step.name;
  }
}

TEST(DataFileFinder, EveryChangeToAKeptFolderIsSeenAtTheNextSearch) {
  TempFolder folder;
  folder.write("BOB.ZAX", "x");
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
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(foundName(finder, folder.path(), "programs.dat"), step.found) << step.name;
  }
}

// Without waiting for the folder to settle: every change is seen at the
// next search. Where the file system's times tick coarsely, many of these
// changes fall in the tick of the listing before them and leave the
// folder's stamp as it was.
TEST(DataFileFinder, AChangeInTheTickOfTheLastListingIsSeenAtTheNextSearch) {
  TempFolder folder;
  DataFileFinder finder;
  for (int round = 0; round < 300; ++round) {
    folder.write("LEARN.DAT", "x");
    ASSERT_EQ(foundName(finder, folder.path(), "learn.dat"), "LEARN.DAT") << round;
    fs::rename(folder / "LEARN.DAT", folder / "Learn.dat");
    ASSERT_EQ(foundName(finder, folder.path(), "learn.dat"), "Learn.dat") << round;
    fs::remove(folder / "Learn.dat");
    ASSERT_EQ(foundName(finder, folder.path(), "learn.dat"), "(none)") << round;
  }
}

}  // namespace
}  // namespace zax
