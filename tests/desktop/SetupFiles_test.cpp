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

// The working folder is where the user keeps and drops files: a PKUNZIP or
// CLNTK200.ZIP there once ran as the setup's.
TEST(SetupFilesTest, TheUnpackerAndTheArchiveComeFromTheInstalledFoldersOnly) {
  TempFolder working, share, tools;
  const auto places = SetupPlaces{working.path(), {share.path()}, {tools.path()}};
  const std::vector<std::string> installed{(tools / "pkunzip").string(),
                                           (share / "clntk200.zip").string()};
  struct Row {
    const char* name;
    std::vector<fs::path> files;
    std::optional<std::vector<std::string>> command;
    std::vector<fs::path> folders = {};
  };
  // clang-format off
  const Row rows[] = {
      {"installed", {share / "clntk200.zip", tools / "pkunzip"}, installed},
      {"copies in the working folder are passed over",
       {share / "clntk200.zip", tools / "pkunzip", working / "Clntk200.ZIP", working / "PKUNZIP"},
       installed},
      {"installed in another case", {share / "CLNTK200.ZIP", tools / "PkUnzip"},
       std::vector<std::string>{(tools / "PkUnzip").string(), (share / "CLNTK200.ZIP").string()}},
      {"only in the working folder", {working / "clntk200.zip", working / "pkunzip"}, std::nullopt},
      {"no archive installed", {tools / "pkunzip", working / "clntk200.zip"}, std::nullopt},
      {"no unpacker installed", {share / "clntk200.zip", working / "pkunzip"}, std::nullopt},
      {"folders of their names are not taken for them", {}, std::nullopt,
       {share / "clntk200.zip", tools / "pkunzip"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    for (const auto& folder : {working.path(), share.path(), tools.path()}) {
      for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    }
    for (const auto& file : row.files) std::ofstream(file) << "x";
    for (const auto& folder : row.folders) fs::create_directory(folder);
    EXPECT_EQ(unpackCommand(places), row.command) << row.name;
  }
}

TEST(SetupFilesTest, WhatUnpackingLeftIsThePackagesPlainFilesAndOnlyThoseStillAsItLeftThemGo) {
  TempFolder working, elsewhere;
  working.write("Setup", "installer");
  working.write("README.TXT", "read me");
  working.write("SETUP", "another case: not the package's");
  working.write("LEARN.DAT", "the user's");
  elsewhere.write("cliptalk", "keep");
  fs::create_symlink(elsewhere / "cliptalk", working / "cliptalk");

  const auto unpacked = unpackedFiles(working.path());
  std::vector<fs::path> paths;
  for (const auto& file : unpacked) paths.push_back(file.path);
  EXPECT_EQ(paths, (std::vector<fs::path>{working / "Setup", working / "README.TXT"}));
  EXPECT_EQ(installerCommand(unpacked), std::vector<std::string>{(working / "Setup").string()});
  EXPECT_EQ(installerCommand({}), std::nullopt);

  // The user puts a README.TXT of their own in place of the unpacked one.
  fs::remove(working / "README.TXT");
  working.write("README.TXT", "the user's own read-me");
  removeUnpackedFiles(unpacked);
  EXPECT_FALSE(fs::exists(working / "Setup"));
  EXPECT_EQ(working.read("README.TXT"), "the user's own read-me");
  EXPECT_TRUE(fs::exists(working / "SETUP"));
  EXPECT_TRUE(fs::exists(working / "LEARN.DAT"));
  EXPECT_EQ(elsewhere.read("cliptalk"), "keep");
  // Gone already is no failure.
  removeUnpackedFiles(unpacked);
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
