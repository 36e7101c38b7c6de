#include "desktop/SetupFiles.h"

#include <gtest/gtest.h>

#include "support/DataFileChecks.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(SetupFilesTest, TheMarkerIsFoundInAnyCaseAndWrittenWithItsOneLine) {
  struct Row {
    const char* name;
    const char* existing;  // nullptr: none
    bool found;
    const char* written;  // the file the marker is written to
  };
  const Row rows[] = {
      {"missing", nullptr, false, "ZAX.INI"},
      {"upper case", "ZAX.INI", true, "ZAX.INI"},
      {"lower case", "zax.ini", true, "zax.ini"},
      {"another name", "ZAX.INI.OLD", false, "ZAX.INI"},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    if (row.existing) folder.write(row.existing, "old");
    EXPECT_EQ(hasInstallationMarker(folder.path()), row.found) << row.name;
    EXPECT_FALSE(writeInstallationMarker(folder.path())) << row.name;
    EXPECT_EQ(folder.read(row.written),
              "DO NOT DELETE THIS FILE, OR OMNI ZAX WON'T WORK PROPERLY.\r\n")
        << row.name;
    EXPECT_TRUE(hasInstallationMarker(folder.path())) << row.name;
  }
}

TEST(SetupFilesTest, TheUnpackerAndTheArchiveComeFromTheWorkingFolderFirst) {
  TempFolder working, share, tools;
  const auto places = SetupPlaces{working.path(), {share.path()}, {tools.path()}};
  struct Row {
    const char* name;
    std::vector<fs::path> files;
    fs::path unpacker;
    fs::path archive;
    std::vector<fs::path> folders = {};
  };
  // clang-format off
  const Row rows[] = {
      {"installed only", {share / "clntk200.zip", tools / "pkunzip"}, tools / "pkunzip",
       share / "clntk200.zip"},
      {"beside the program, in any case",
       {share / "clntk200.zip", tools / "pkunzip", working / "Clntk200.ZIP", working / "PKUNZIP"},
       working / "PKUNZIP", working / "Clntk200.ZIP"},
      // Named where they would be, so that nothing of that name elsewhere runs.
      {"nowhere", {}, working / "pkunzip", working / "clntk200.zip"},
      {"folders of their names beside the program are not taken for them",
       {share / "clntk200.zip", tools / "pkunzip"}, tools / "pkunzip", share / "clntk200.zip",
       {working / "PKUNZIP", working / "clntk200.zip"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    for (const auto& folder : {working.path(), share.path(), tools.path()}) {
      for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    }
    for (const auto& file : row.files) std::ofstream(file) << "x";
    for (const auto& folder : row.folders) fs::create_directory(folder);
    EXPECT_EQ(unpackCommand(places),
              (std::vector<std::string>{row.unpacker.string(), row.archive.string()}))
        << row.name;
  }
}

TEST(SetupFilesTest, TheInstallerIsTheOneUnpackingLeftInTheWorkingFolder) {
  TempFolder working;
  EXPECT_EQ(installerCommand(working.path()),
            std::vector<std::string>{(working / "Setup").string()});
  working.write("SETUP", "x");
  EXPECT_EQ(installerCommand(working.path()),
            std::vector<std::string>{(working / "SETUP").string()});
}

TEST(SetupFilesTest, CleaningUpDeletesThePackageFromTheWorkingFolderOnly) {
  TempFolder working, share, elsewhere;
  working.write("PKUNZIP", "tool");
  working.write("Clntk200.zip", "archive");
  working.write("Setup", "installer");
  share.write("clntk200.zip", "archive");
  share.write("pkunzip", "tool");
  removeSetupFiles(working.path());
  EXPECT_FALSE(fs::exists(working / "PKUNZIP"));
  EXPECT_FALSE(fs::exists(working / "Clntk200.zip"));
  EXPECT_TRUE(fs::exists(working / "Setup"));
  EXPECT_TRUE(fs::exists(share / "clntk200.zip"));
  EXPECT_TRUE(fs::exists(share / "pkunzip"));

  // A link goes, not what it points to; a folder of that name stays.
  elsewhere.write("target.zip", "keep");
  fs::create_symlink(elsewhere / "target.zip", working / "clntk200.zip");
  fs::create_directory(working / "pkunzip");
  removeSetupFiles(working.path());
  EXPECT_FALSE(fs::exists(fs::symlink_status(working / "clntk200.zip")));
  EXPECT_EQ(elsewhere.read("target.zip"), "keep");
  EXPECT_TRUE(fs::is_directory(working / "pkunzip"));
  // Nothing there to delete is no failure.
  fs::remove(working / "pkunzip");
  removeSetupFiles(working.path());
}

TEST(SetupFilesTest, TheMarkerIsRewrittenWhole) {
  const test::Rewrite rewrites[] = {
      {"the installation marker", "ZAX.INI",
       [](const fs::path& folder) { return !writeInstallationMarker(folder); }},
  };
  test::expectEachRewritesItsFileWhole(rewrites);
}

}  // namespace
}  // namespace zax
