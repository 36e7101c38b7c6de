#include "desktop/FaceSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/DataFileChecks.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;

TEST(FaceSettingsTest, EachLineStandsForAChoiceOrForNothing) {
  struct Row {
    const char* file;
    std::optional<TalkingSpeed> speed;
    std::optional<FaceStyle> face;
  };
  const Row rows[] = {
      {nullptr, TalkingSpeed::normal, FaceStyle::computer},  // no file
      {"", TalkingSpeed::normal, FaceStyle::computer},
      {"FAST\r\nFACE2\r\n", TalkingSpeed::fast, FaceStyle::lens},
      {"SLOW\nFACE3", TalkingSpeed::slow, FaceStyle::drawn},
      {"\r\nFACE2\r\n", TalkingSpeed::normal, FaceStyle::lens},
      {"  NORMAL , x\r\n\"COMPUTER\"\r\n", TalkingSpeed::normal, FaceStyle::computer},
      {"fast\r\nBIG\r\n", std::nullopt, std::nullopt},  // words are upper case
  };
  for (const auto& row : rows) {
    TempFolder folder;
    if (row.file) folder.write("FACE.INI", row.file);
    const FaceIniLines lines = readFaceIni(folder.path());
    const std::string name = row.file ? row.file : "(no file)";
    EXPECT_EQ(speedFromWord(lines.speed), row.speed) << name;
    EXPECT_EQ(faceFromWord(lines.face), row.face) << name;
  }
}

// Applying the file again: a line with an unknown word leaves what was in
// force before; an empty line is the default.
TEST(FaceSettingsTest, AnUnknownWordKeepsTheSettingInForce) {
  struct Row {
    const char* name;
    const char* file;
    FaceMode after;
  };
  const Row rows[] = {
      {"unknown words on both lines", "QUICK\r\nSMILEY\r\n", {true, 76}},
      {"the drawn face, slow", "SLOW\r\nFACE3\r\n", {false, -75}},
      {"empty lines: normal speed and the computer", "\r\n\r\n", {false, 0}},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    FaceSettings settings(folder.path());
    ASSERT_TRUE(settings.choose(TalkingSpeed::fast));  // the lens, talking fast
    ASSERT_TRUE(settings.choose(FaceStyle::lens));
    folder.write("FACE.INI", row.file);
    ASSERT_TRUE(settings.load()) << row.name;
    EXPECT_EQ(settings.mode().eyePictureMode, row.after.eyePictureMode) << row.name;
    EXPECT_EQ(settings.mode().talkingSpeed, row.after.talkingSpeed) << row.name;
  }
}

TEST(FaceSettingsTest, AChoiceRewritesItsLineAndKeepsTheOther) {
  struct Row {
    const char* name;
    const char* before;  // nullptr: no file
    std::optional<TalkingSpeed> speed;
    std::optional<FaceStyle> face;
    const char* after;
  };
  // clang-format off
  const Row rows[] = {
      {"no file, speed", nullptr, TalkingSpeed::normal, {}, "NORMAL\r\nCOMPUTER\r\n"},
      {"no file, face", nullptr, {}, FaceStyle::computer, "NORMAL\r\nCOMPUTER\r\n"},
      {"fast keeps the lens", "NORMAL\r\nFACE2\r\n", TalkingSpeed::fast, {},
       "FAST\r\nFACE2\r\n"},
      {"slow keeps an unknown face word", "FAST\r\nSMILEY\r\n", TalkingSpeed::slow, {},
       "SLOW\r\nSMILEY\r\n"},
      {"eyes and mouth keep the speed", "SLOW\r\nCOMPUTER\r\n", {}, FaceStyle::drawn,
       "SLOW\r\nFACE3\r\n"},
      {"a face on an empty speed line", "\r\nFACE2\r\n", {}, FaceStyle::lens,
       "NORMAL\r\nFACE2\r\n"},
  };
  // clang-format on
  for (const auto& row : rows) {
    TempFolder folder;
    if (row.before) folder.write("FACE.INI", row.before);
    FaceSettings settings(folder.path());
    if (row.before) {
      ASSERT_TRUE(settings.load()) << row.name;  // as the window does first
    }
    const bool written = row.speed ? settings.choose(*row.speed) : settings.choose(*row.face);
    EXPECT_TRUE(written) << row.name;
    EXPECT_EQ(folder.read("FACE.INI"), row.after) << row.name;
  }
}

TEST(FaceSettingsTest, TheFileIsFoundWhateverItsCase) {
  TempFolder folder;
  folder.write("face.ini", "SLOW\r\nFACE2\r\n");
  EXPECT_EQ(readFaceIni(folder.path()).speed, "SLOW");
  FaceSettings settings(folder.path());
  ASSERT_TRUE(settings.load());
  ASSERT_TRUE(settings.choose(TalkingSpeed::fast));
  EXPECT_EQ(folder.read("face.ini"), "FAST\r\nFACE2\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "FACE.INI"));
}

TEST(FaceSettingsTest, AFailedRewriteReportsItAndLeavesTheOldFile) {
  TempFolder folder;
  folder.write("FACE.INI", "FAST\r\nFACE2\r\n");
  std::filesystem::permissions(
      folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(folder.path().c_str(), W_OK) == 0) GTEST_SKIP() << "root writes anywhere";
  FaceSettings settings(folder.path());
  EXPECT_FALSE(settings.choose(FaceStyle::drawn));
  EXPECT_EQ(folder.read("FACE.INI"), "FAST\r\nFACE2\r\n");
}

// FACE.INI where something else stands reads as a missing one; a rewrite
// never follows a link planted at FACE.INI.new.
TEST(FaceSettingsTest, WhatIsNoPlainFileReadsAsNoFileAndARewriteIsWhole) {
  const test::Reader readers[] = {
      {"the face settings", "FACE.INI",
       [](const std::filesystem::path& folder) {
         const FaceIniLines lines = readFaceIni(folder);
         return "speed '" + lines.speed + "', face '" + lines.face + "'";
       },
       "speed '', face ''"},
  };
  test::expectEachTakesWhatIsNoPlainFileAsAFileItCannotRead(readers);
  const test::Rewrite rewrites[] = {
      {"the face settings", "FACE.INI",
       [](const std::filesystem::path& folder) {
         return FaceSettings(folder).choose(TalkingSpeed::fast);
       }},
  };
  test::expectEachRewritesItsFileWhole(rewrites);
}

}  // namespace
}  // namespace zax
