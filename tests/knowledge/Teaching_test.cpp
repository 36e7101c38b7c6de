/*
 * Checks how a taught sentence and reply are cleaned up and stored as one record of LEARN.DAT.
 * taughtText() does the cleaning, and teachReplyRecord() appends the result and hands the cleaned
 * reply back whether or not the write succeeded.
 */
#include "knowledge/Teaching.h"

#include <gtest/gtest.h>

#include "support/KnowledgeRecords.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::recordsText;

TEST(Teaching, TaughtTextsAreUpperCasedTrimmedAndLoseTheirEndMarks) {
  EXPECT_EQ(taughtText("Rover ran away..."), "ROVER RAN AWAY");
  EXPECT_EQ(taughtText("that's too bad?!"), "THAT'S TOO BAD");
  EXPECT_EQ(taughtText("  caf\xE9 !  "), "CAF\xC9 ");  // blanks go first, so this one stays
  EXPECT_EQ(taughtText("?!."), "");
  EXPECT_EQ(taughtText(""), "");
}

TEST(Teaching, EachOkAppendsOneRecordOfTheChosenKind) {
  test::TempFolder folder;
  const TaughtRecord taught = teachReplyRecord(folder.path(), "Rover ran away...",
                                               "that's too bad?!", TaughtKind::sentence);
  EXPECT_TRUE(taught.stored);
  EXPECT_EQ(taught.sentence, "ROVER RAN AWAY");
  EXPECT_EQ(taught.reply, "THAT'S TOO BAD");
  // An empty sentence is still stored, as a record with an empty second line, and it goes after
  // the first record.
  teachReplyRecord(folder.path(), "", "anything", TaughtKind::phrase);
  EXPECT_EQ(folder.read("LEARN.DAT"),
            recordsText({{"False", "ROVER RAN AWAY", "THAT'S TOO BAD"}, {"True", "", "ANYTHING"}}));
}

TEST(Teaching, AFileThatCannotBeWrittenStoresNothingButTheReplyIsStillShown) {
  test::TempFolder folder;
  // A folder at this name makes the append fail.
  std::filesystem::create_directory(folder / "LEARN.DAT");
  const TaughtRecord taught = teachReplyRecord(folder.path(), "hi", "hello.", TaughtKind::phrase);
  EXPECT_FALSE(taught.stored);
  EXPECT_EQ(taught.reply, "HELLO");
}

}  // namespace
}  // namespace zax
