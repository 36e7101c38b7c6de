#include "knowledge/TextFiles.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;

TEST(TextFiles, ReadsWholeFilesAndReportsMissingOnes) {
  TempFolder folder;
  folder.write("A.DAT", std::string("one\r\ntwo\0three", 14));
  std::error_code error;
  EXPECT_EQ(readFileBytes(folder / "A.DAT", error), std::string("one\r\ntwo\0three", 14));
  EXPECT_FALSE(error);
  EXPECT_EQ(readFileBytes(folder / "MISSING.DAT", error), std::nullopt);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  std::filesystem::create_directory(folder / "DIR.DAT");
  EXPECT_EQ(readFileBytes(folder / "DIR.DAT", error), std::nullopt);
  EXPECT_TRUE(error);
}

TEST(TextFiles, AppendCreatesAndExtends) {
  TempFolder folder;
  EXPECT_FALSE(appendFileBytes(folder / "A.DAT", "one\r\n"));
  EXPECT_FALSE(appendFileBytes(folder / "A.DAT", "two\r\n"));
  EXPECT_EQ(folder.read("A.DAT"), "one\r\ntwo\r\n");
}

TEST(TextFiles, ReplaceWritesANewFileAndRenamesIt) {
  TempFolder folder;
  folder.write("A.DAT", "old");
  EXPECT_FALSE(replaceFileBytes(folder / "A.DAT", "new"));
  EXPECT_EQ(folder.read("A.DAT"), "new");
  EXPECT_FALSE(std::filesystem::exists(folder / "A.DAT.new"));
}

TEST(TextFiles, AFailedReplaceOrAppendLeavesTheFileAsItWas) {
  TempFolder folder;
  folder.write("A.DAT", "old");
  // The new file cannot be made: something else already has its name.
  std::filesystem::create_directory(folder / "A.DAT.new");
  EXPECT_TRUE(replaceFileBytes(folder / "A.DAT", "new"));
  EXPECT_EQ(folder.read("A.DAT"), "old");

  std::filesystem::create_directory(folder / "B.DAT");
  EXPECT_TRUE(appendFileBytes(folder / "B.DAT", "text"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "B.DAT"));
}

TEST(TextFiles, RemovingAMissingFileIsNoError) {
  TempFolder folder;
  folder.write("A.DAT", "x");
  EXPECT_FALSE(removeFile(folder / "A.DAT"));
  EXPECT_FALSE(std::filesystem::exists(folder / "A.DAT"));
  EXPECT_FALSE(removeFile(folder / "A.DAT"));
}

}  // namespace
}  // namespace zax
