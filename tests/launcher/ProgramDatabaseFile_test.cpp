#include "launcher/ProgramDatabaseFile.h"

#include <gtest/gtest.h>

#include "support/DataFileChecks.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

TEST(ProgramDatabaseFile, FieldsFollowTheCommaSeparatedRules) {
  struct Case {
    const char* bytes;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"Paint\r\n\"C:\\WINDOWS\\Paint.lnk\"\r\n", {"Paint", "C:\\WINDOWS\\Paint.lnk"}},
      {"  Paint  \n\"/usr/share/applications/paint.desktop\"\n",
       {"Paint", "/usr/share/applications/paint.desktop"}},
      // An unquoted name with a comma splits in two: the reason names like it
      // are written quoted.
      {"Sol, Deluxe\r\n\"x\"\r\n", {"Sol", "Deluxe", "x"}},
      {"\"Sol, Deluxe\"\r\n\"x\"\r\n", {"Sol, Deluxe", "x"}},
      {"\"Say \"\"Hi\"\"\"\r\n\"x\"\r\n", {"Say \"Hi\"", "x"}},
      // After a closing quote, the rest up to the comma is dropped.
      {"\"x\"junk,y\r\n", {"x", "y"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readProgramFields(c.bytes), c.fields) << c.bytes;
}

TEST(ProgramDatabaseFile, EveryDisplayNameReadsBackIntact) {
  test::TempFolder folder;
  const std::vector<ProgramRecord> records = {
      {"Paint", "C:\\WINDOWS\\Start Menu\\Programs\\Accessories\\Paint.lnk"},
      {"Sol, Deluxe", "/apps/sol.desktop"},
      {"Say \"Hi\"", "/apps/hi.desktop"},
      {" padded ", "/apps/padded.desktop"},
      {"trailing ", "/apps/trailing.desktop"},
      {"", "/apps/.lnk"},  // unquoted, the empty line would shift every later pair
      {"Two\r\nLines", "/apps/odd \"name\".lnk"},
      {"Last", "/apps/last.desktop"},
  };
  std::string bytes;
  for (const auto& record : records) bytes += formatProgramRecord(record);
  EXPECT_EQ(formatProgramRecord(records[0]),
            "Paint\r\n\"C:\\WINDOWS\\Start Menu\\Programs\\Accessories\\Paint.lnk\"\r\n");
  folder.write("PROGRAMS.DAT", bytes);
  const auto read = readProgramRecords(folder / "PROGRAMS.DAT");
  ASSERT_EQ(read.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(read[i].displayName, records[i].displayName);
    EXPECT_EQ(read[i].shortcutPath, records[i].shortcutPath);
  }
  EXPECT_TRUE(readProgramRecords(folder / "MISSING.DAT").empty());
}

// Only names are searched: a path that holds the word (here the first
// record's) is no match, and would have given the next record's name.
TEST(ProgramDatabaseFile, TheSearchTakesThePathOfTheFirstRecordNamedWithTheWord) {
  test::TempFolder folder;
  folder.write("PROGRAMS.DAT",
               "Paint\r\n\"/opt/clip&talk/paint.desktop\"\r\nClip&Talk 2.0\r\n"
               "\"/b/clip.lnk\"\r\nSpeech\r\n\"/c/dictionary editor.desktop\"\r\n");
  EXPECT_EQ(findProgramPath(folder / "PROGRAMS.DAT", "CLIP&TALK"), "/b/clip.lnk");
  EXPECT_EQ(findProgramPath(folder / "PROGRAMS.DAT", "DICTIONARY EDITOR"), std::nullopt);
}

TEST(ProgramDatabaseFile, PathsSplitAtTheirLastSeparator) {
  struct Case {
    const char* path;
    const char* directory;
    const char* file;
  };
  const Case cases[] = {
      {"C:\\GAMES\\SOL.EXE", "C:\\GAMES\\", "SOL.EXE"},
      {"/usr/share/applications/gimp.desktop", "/usr/share/applications/", "gimp.desktop"},
      {"SOL.EXE", "", "SOL.EXE"},
      {"C:\\GAMES\\", "C:\\", "GAMES\\"},  // the last character is never the split
  };
  for (const auto& c : cases) {
    const auto split = splitProgramPath(c.path);
    EXPECT_EQ(split.directory, c.directory) << c.path;
    EXPECT_EQ(split.file, c.file) << c.path;
  }
}

TEST(ProgramDatabaseFile, WhatIsNoPlainFileReadsAsAnEmptyList) {
  const test::Reader readers[] = {
      {"the program list", "PROGRAMS.DAT",
       [](const std::filesystem::path& folder) {
         return std::to_string(readProgramRecords(folder / "PROGRAMS.DAT").size()) + " programs, " +
                findProgramPath(folder / "PROGRAMS.DAT", "CLIP").value_or("no path");
       },
       "0 programs, no path"},
  };
  test::expectEachTakesWhatIsNoPlainFileAsAFileItCannotRead(readers);
}

}  // namespace
}  // namespace zax
