/*
 * Drives the editor for the taught records in LEARN.DAT and checks both what its boxes show and
 * which bytes end up on disk. Opening copies LEARN.DAT to LEARNTMP.TMP, moving between entries
 * reads from that copy, and accepting or deleting an entry rewrites both files and goes back to
 * entry 1 while records remain. Expected files are built from record helpers and compared byte for
 * byte, so a lost line end or a reordered record shows up. A failed read or rewrite closes the
 * editor with a message, which is why the tests look at isOpen() and the recorded dialogs as well
 * as the files.
 */
#include "knowledge/KnowledgeEditor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/DataFileChecks.h"
#include "support/KnowledgeRecords.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace zax {

// Failures show the boxes' texts.
void PrintTo(const EditorEntry& entry, std::ostream* out) {
  *out << '{' << entry.trigger << " | " << entry.reply << " | "
       << (entry.phrase ? "phrase" : "sentence") << '}';
}

namespace {

using test::recordsText;

// Records "True", "T<n>", "R<n>" for n = 1..count.
std::string numberedRecords(int count, int skip = 0) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    // The default skip of 0 matches no n, so nothing is left out. The others keep their own
    // numbers: numberedRecords(3, 2) holds T1 and T3, which is the file expected after entry 2 is
    // deleted.
    if (n != skip) appendRecord(bytes, "True", "T" + std::to_string(n), "R" + std::to_string(n));
  }
  return bytes;
}

// Gives each test a fresh folder, dialogs and editor, so beeps and messages start from none and no
// file is left over from another test.
class KnowledgeEditorTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves only this helper; the calling test still runs on with a closed
  // editor.
  void openOn(const std::string& bytes) {
    folder.write("LEARN.DAT", bytes);
    ASSERT_TRUE(editor.open());
  }
  std::string learnDat() const { return folder.read("LEARN.DAT"); }
  bool exists(const char* name) const { return std::filesystem::exists(folder / name); }
  void expectShown(std::size_t number, const EditorEntry& entry) {
    EXPECT_EQ(editor.entryNumber(), number);
    EXPECT_EQ(editor.entry(), entry);
  }

  // The order of these members matters: they are initialised from top to bottom, and the editor's
  // initialiser uses the folder and the dialogs above it.
  test::TempFolder folder;
  RecordingDialogs dialogs;
  KnowledgeEditor editor{folder.path(), dialogs};
};

// A missing file and one with fewer than the three lines of a record are both refused, but with
// different messages. Neither attempt leaves a working copy behind.
TEST_F(KnowledgeEditorTest, AMissingOrTooShortFileIsReportedAndTheEditorStaysClosed) {
  EXPECT_FALSE(editor.open());
  folder.write("LEARN.DAT", "True\r\nONLY TWO LINES\r\n");
  EXPECT_FALSE(editor.open());
  EXPECT_FALSE(editor.isOpen());
  EXPECT_EQ(dialogs.messageTexts(),
            (std::vector<std::string>{
                "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE",
                "THIS FILE IS EMPTY"}));
  EXPECT_FALSE(exists("LEARNTMP.TMP"));
}

TEST_F(KnowledgeEditorTest, OpeningCopiesTheFileAndShowsTheFirstRecord) {
  const std::string bytes = recordsText({{"False", "HI", "HELLO"}, {"True", "CAT", "MEOW"}});
  openOn(bytes);
  EXPECT_TRUE(editor.isOpen());
  EXPECT_EQ(folder.read("LEARNTMP.TMP"), bytes);
  expectShown(1, {"HI", "HELLO", false});
  // The working copy is removed by folder, without going through the editor object, which is still
  // open here.
  removeWorkingCopy(folder.path());
  EXPECT_FALSE(exists("LEARNTMP.TMP"));
}

// Quotes around the kind are dropped and text after a comma is ignored, so "True, x" still means a
// phrase. A word that is neither True nor False reads as a sentence.
TEST_F(KnowledgeEditorTest, KindLinesAreReadAsTheLookupReadsThem) {
  openOn(recordsText(
      {{"\"True\"", "A", "1"}, {"True, x", "B", "2"}, {"\"False\"", "C", "3"}, {"Yes", "D", "4"}}));
  const struct {
    const char* kind;
    EditorEntry shown;
  } cases[] = {
      {"\"True\"", {"A", "1", true}},
      {"True, x", {"B", "2", true}},
      {"\"False\"", {"C", "3", false}},
      {"Yes", {"D", "4", false}},
  };
  // Counts up before each use, so the cases must stand in the same order as the records written
  // above.
  std::size_t number = 0;
  for (const auto& c : cases) {
    ASSERT_TRUE(editor.showRecord(++number)) << c.kind;
    EXPECT_EQ(editor.entry(), c.shown) << c.kind;
  }
}

TEST_F(KnowledgeEditorTest, NextAndPreviousBeepAtTheEnds) {
  // Any kind line other than "True" shows as a sentence.
  openOn(recordsText({{"True", "A", "1"}, {"False", "B", "2"}, {"TRUE", "C", "3"}}));
  editor.previous();
  EXPECT_EQ(dialogs.beeps, 1);
  editor.next();
  editor.next();
  // The third record's kind is TRUE in capitals, which does not count as "True"; hence false here.
  expectShown(3, {"C", "3", false});
  editor.next();
  EXPECT_EQ(dialogs.beeps, 2);
  expectShown(3, {"C", "3", false});
  editor.previous();
  expectShown(2, {"B", "2", false});
  editor.previous();
  expectShown(1, {"A", "1", true});
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KnowledgeEditorTest, AcceptWritesTheBoxesAsTheyStandAndShowsEntryOne) {
  openOn(numberedRecords(6));
  // Four steps from entry 1 reach entry 5, so the expected file is T1 to T4, the edited record,
  // then T6.
  for (int i = 0; i < 4; ++i) editor.next();
  editor.setTrigger(" lower case ");
  editor.setReply("@TWO@LINES");
  editor.choosePhrase(false);
  editor.acceptEntry();

  std::string expected = numberedRecords(4);
  appendRecord(expected, "False", " lower case ", "@TWO@LINES");
  expected += recordsText({{"True", "T6", "R6"}});
  EXPECT_EQ(learnDat(), expected);
  EXPECT_EQ(folder.read("LEARNTMP.TMP"), expected);
  expectShown(1, {"T1", "R1", true});
  // Entry 1 has just been put in the boxes, yet that does not count as a change after an accept.
  // The repeated accept below relies on this.
  EXPECT_FALSE(editor.entryChanged());

  // A second Accept in a row does nothing.
  folder.write("LEARN.DAT", "changed elsewhere");
  // With no change pending nothing is written, so the text put there from outside survives.
  editor.acceptEntry();
  EXPECT_EQ(learnDat(), "changed elsewhere");
}

TEST_F(KnowledgeEditorTest, MovingOnDropsAChangeButBeepingAtTheEndKeepsIt) {
  const std::string bytes = numberedRecords(2);
  openOn(bytes);
  editor.setReply("CHANGED");
  // Moving to entry 2 refills the boxes, so the reply typed for entry 1 is gone before the accept.
  editor.next();
  editor.acceptEntry();  // accepts entry 2 as shown: nothing really changes
  EXPECT_EQ(learnDat(), bytes);

  // The accept went back to entry 1, so entry 2 has to be reached again.
  editor.next();
  editor.setReply("CHANGED");
  editor.next();  // beeps: there is no entry 3
  EXPECT_TRUE(editor.entryChanged());
  editor.acceptEntry();
  EXPECT_EQ(learnDat(), recordsText({{"True", "T1", "R1"}, {"True", "T2", "CHANGED"}}));
}

TEST_F(KnowledgeEditorTest, AnUnfinishedLastRecordIsNeverShownAndIsDroppedByTheNextRewrite) {
  const std::string complete = numberedRecords(2);
  openOn(complete + "True\r\nHALF A RECORD\r\n");
  EXPECT_EQ(editor.entryCount(), 2u);
  // The first step reaches entry 2; the second finds only two of the three lines a record needs,
  // so it beeps and stays.
  editor.next();
  editor.next();
  EXPECT_EQ(dialogs.beeps, 1);
  expectShown(2, {"T2", "R2", true});
  EXPECT_EQ(editor.entryCount(), 2u);
  // Showing a record changes the boxes, and that counts as a change too.
  EXPECT_TRUE(editor.entryChanged());
  // The rewrite copies whole records only, so the two stray lines vanish although no box was
  // edited.
  editor.acceptEntry();
  EXPECT_EQ(learnDat(), complete);
}

// A last record whose reply line has no line end is whole all the same,
// even when it is the only one.
TEST_F(KnowledgeEditorTest, ALastLineWithoutItsLineEndIsCounted) {
  // Three lines make one record even though the last has no CR LF; the step below beeps because
  // there is no second record.
  openOn("True\r\nA\r\n1");
  expectShown(1, {"A", "1", true});
  editor.next();
  EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(KnowledgeEditorTest, DeleteEntryRewritesWithoutItAndTheLastOneDeletesTheFile) {
  openOn(numberedRecords(3));
  EXPECT_EQ(editor.entryCount(), 3u);
  editor.next();
  editor.deleteEntry();
  EXPECT_EQ(learnDat(), numberedRecords(3, 2));
  EXPECT_EQ(folder.read("LEARNTMP.TMP"), numberedRecords(3, 2));
  expectShown(1, {"T1", "R1", true});
  EXPECT_EQ(editor.entryCount(), 2u);
  // The first deletion went back to entry 1, so these two calls remove T1 and then T3. Removing
  // the last record deletes both files and closes the editor.
  editor.deleteEntry();
  editor.deleteEntry();
  EXPECT_FALSE(editor.isOpen());
  EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"FILE IS NOW EMPTY"});
  EXPECT_FALSE(exists("LEARN.DAT"));
  EXPECT_FALSE(exists("LEARNTMP.TMP"));
}

TEST_F(KnowledgeEditorTest, DeleteAllOnlyAfterYes) {
  openOn(numberedRecords(2));
  // The answer must be set before the call, as the question is put and answered inside
  // deleteAll().
  dialogs.answer = Answer::no;
  editor.deleteAll();
  EXPECT_TRUE(editor.isOpen());
  EXPECT_TRUE(exists("LEARN.DAT"));
  dialogs.answer = Answer::yes;
  editor.deleteAll();
  EXPECT_FALSE(editor.isOpen());
  EXPECT_FALSE(exists("LEARN.DAT"));
  EXPECT_FALSE(exists("LEARNTMP.TMP"));
  const std::string question =
      "ARE YOU SURE YOU WANT TO DELETE EVERYTHING YOU TAUGHT ME?  EVERYTHING?";
  // The question is recorded for both attempts; the refused one adds no further message.
  EXPECT_EQ(dialogs.messageTexts(),
            (std::vector<std::string>{question, question,
                                      "EVERYTHING IS GONE!!!!!!! NO MORE!!!!!!!!!! NEVER TO "
                                      "RETURN!!!!!!!!  NOW YOU HAVE TO TEACH ME NEW THINGS!!!"}));
}

TEST_F(KnowledgeEditorTest, AFailedRewriteLeavesBothFilesAsTheyWere) {
  const std::string bytes = numberedRecords(3);
  openOn(bytes);
  // The new LEARN.DAT cannot be made: its name is taken by a folder.
  std::filesystem::create_directory(folder / "LEARN.DAT.new");
  editor.setTrigger("CHANGED");
  editor.acceptEntry();
  // After a failed rewrite the editor does not stay open on the unsaved change; it reports the
  // error number once and closes.
  EXPECT_FALSE(editor.isOpen());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messageTexts()[0],
            "AN UNEXPECTED ERROR HAS OCCURED (NUMBER " + std::to_string(EISDIR) + ") SORRY");
  EXPECT_EQ(learnDat(), bytes);
  EXPECT_EQ(folder.read("LEARNTMP.TMP"), bytes);
}

TEST_F(KnowledgeEditorTest, ARewriteInAReadOnlyFolderLeavesBothFilesAsTheyWere) {
  const std::string bytes = numberedRecords(3);
  openOn(bytes);
  // Write permission is taken away only after opening, since opening itself has to create the
  // working copy in this folder.
  std::filesystem::permissions(
      folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root may write whatever the permission bits say, so the failure cannot be provoked there and
  // the test is skipped.
  if (::access(folder.path().c_str(), W_OK) == 0) GTEST_SKIP() << "the folder stays writable";
  editor.deleteEntry();
  EXPECT_FALSE(editor.isOpen());
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(learnDat(), bytes);
  EXPECT_EQ(folder.read("LEARNTMP.TMP"), bytes);
}

TEST_F(KnowledgeEditorTest, AWorkingCopyThatCannotBeReadClosesTheEditor) {
  openOn(numberedRecords(3));
  // Moves off entry 1 first, because previous() there would only beep and not read the missing
  // copy.
  editor.next();
  std::filesystem::remove(folder / "LEARNTMP.TMP");
  editor.previous();
  EXPECT_FALSE(editor.isOpen());
  EXPECT_EQ(
      dialogs.messageTexts(),
      std::vector<std::string>{"ERROR NUMBER " + std::to_string(ENOENT) + " HAS OCCURED, SORRY"});
}

// The entry number is not limited to 16 bits: entries past 32767 are shown
// and deleted like any other.
TEST_F(KnowledgeEditorTest, EntriesPast32767AreReachedAndDeletedExactly) {
  openOn(numberedRecords(32770));
  // Jumps straight to the first number a signed 16-bit integer cannot hold; next() then has to
  // count on from it.
  ASSERT_TRUE(editor.showRecord(32768));
  editor.next();
  expectShown(32769, {"T32769", "R32769", true});
  editor.deleteEntry();
  EXPECT_EQ(learnDat(), numberedRecords(32770, 32769));
  // One record fewer means 32769 is now the last number, and T32770 has moved down into it.
  EXPECT_FALSE(editor.showRecord(32770));
  EXPECT_TRUE(editor.showRecord(32769));
  EXPECT_EQ(editor.entry().trigger, "T32770");
}

TEST_F(KnowledgeEditorTest, FinishDropsAChangeAndHelpExplains) {
  const std::string bytes = numberedRecords(1);
  openOn(bytes);
  editor.help();
  editor.setTrigger("CHANGED");
  editor.finish();
  EXPECT_FALSE(editor.isOpen());
  EXPECT_EQ(learnDat(), bytes);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Only the opening 53 characters and one later passage are compared, not the whole help text.
  EXPECT_EQ(dialogs.messageTexts()[0].substr(0, 53),
            "If you would like to change an entry in ZAX's memory ");
  EXPECT_NE(dialogs.messageTexts()[0].find("wantto delete evrything click DELETE ALL. "),
            std::string::npos);
}

// LEARN.DAT where something else stands is a file the editor cannot read;
// its working copy and LEARN.DAT are rewritten whole.
TEST(KnowledgeEditorFiles, WhatIsNoPlainFileCannotBeEditedAndRewritesAreWhole) {
  // The expected text is the one a missing file gives, so something other than a plain file at
  // that name is treated as no file at all.
  const test::Reader readers[] = {
      {"the knowledge editor", "LEARN.DAT",
       [](const std::filesystem::path& folder) {
         RecordingDialogs dialogs;
         KnowledgeEditor editor(folder, dialogs);
         EXPECT_FALSE(editor.open());
         return test::messagesOf(dialogs);
       },
       "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE\n"},
  };
  test::expectEachTakesWhatIsNoPlainFileAsAFileItCannotRead(readers);
  // Puts one whole record in place beforehand, because open() refuses a file without one and
  // neither rewrite would then be reached.
  const auto withRecord = [](const test::TempFolder& temp) {
    temp.write("data/LEARN.DAT", "True\r\nOLD\r\nOLD\r\n");
  };
  const test::Rewrite rewrites[] = {
      {"the editor's working copy as it opens", "LEARNTMP.TMP",
       [](const std::filesystem::path& folder) {
         RecordingDialogs dialogs;
         KnowledgeEditor editor(folder, dialogs);
         return editor.open();
       },
       "OLD", withRecord},
      {"LEARN.DAT after an accepted change", "LEARN.DAT",
       [](const std::filesystem::path& folder) {
         RecordingDialogs dialogs;
         KnowledgeEditor editor(folder, dialogs);
         if (!editor.open()) return false;
         editor.setReply("CHANGED");
         editor.acceptEntry();
         // A failed rewrite closes the editor, so still being open is how this step reports
         // success.
         return editor.isOpen();
       },
       "True\r\nOLD\r\nOLD\r\n"},
  };
  test::expectEachRewritesItsFileWhole(rewrites);
}

}  // namespace
}  // namespace zax
