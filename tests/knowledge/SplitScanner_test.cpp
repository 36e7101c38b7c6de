/*
 * Checks that scanning a knowledge file in two parts finds the same match as simplestMatch(), the
 * plain reading used as the yardstick. scanSplitNear() is told where to split, while scan() goes
 * by the file's size. Both fill a match that the caller passes in, and scan() leaves an earlier
 * answer there alone when it finds nothing. A further test checks guessSkipLines(), which picks
 * the line of the far part where its first whole record starts.
 */
#include "knowledge/SplitScanner.h"

#include <gtest/gtest.h>

#include <random>

#include "support/DataFileChecks.h"
#include "support/KnowledgeRecords.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::simplestMatch;
using test::TempFolder;

// A difference in found ends the comparison, since reply and record say nothing useful then. When
// neither side found anything, both must still hold equal replies and numbers.
void expectSameMatch(const KnowledgeMatch& match, const KnowledgeMatch& expected,
                     const std::string& where) {
  ASSERT_EQ(match.found, expected.found) << where;
  EXPECT_EQ(match.reply, expected.reply) << where;
  EXPECT_EQ(match.record, expected.record) << where;
}

class SplitScannerTest : public ::testing::Test {
 protected:
  TempFolder folder;
};

// Splits at every byte, so that the far half starts on each kind of line,
// on the first or last line, with records and CR LF pairs across the split,
// and with replies reading "True" to mislead the guess where records start.
TEST_F(SplitScannerTest, AgreesWithTheSimpleReadingWhereverTheFileIsSplit) {
  const std::string line = "I SAW A CAT ON THE MAT";
  for (const std::string& bytes : test::awkwardKnowledgeFiles()) {
    folder.write("LEARN.DAT", bytes);
    const KnowledgeMatch expected = simplestMatch(bytes, line);
    for (const std::size_t block : {3, 64, 4096}) {
      SplitScanner scanner(0, block);
      // The range goes past the last byte, so a split at the very end and one beyond it must give
      // the same answer too.
      for (std::uint64_t at = 0; at <= bytes.size() + 1; ++at) {
        KnowledgeMatch match;
        // EXPECT_EQ takes match.found by reference and reads it only after the call has filled
        // match, so the order of the two arguments does not matter.
        EXPECT_EQ(scanner.scanSplitNear(folder / "LEARN.DAT", at, TriggerMatcher(line), match),
                  match.found);
        expectSameMatch(
            match, expected,
            bytes + "\nsplit near " + std::to_string(at) + " block " + std::to_string(block));
      }
    }
  }
}

TEST_F(SplitScannerTest, ALargeFileScannedInHalvesGivesTheWholeFilesAnswer) {
  const std::string bytes = test::wordyKnowledgeFile(5, 20000);
  // The fixed seed gives the same splits on each run.
  std::mt19937 random(5);
  folder.write("LEARN.DAT", bytes);
  for (const char* line : {"I SAW A CAT ON THE MAT", "THE DOG RAN", "NOTHING HERE"}) {
    const KnowledgeMatch expected = simplestMatch(bytes, line);
    // Split in the middle because the file is over the (small) minimum.
    SplitScanner scanner(1024);
    KnowledgeMatch match{true, "FROM AN EARLIER FILE", 9};
    scanner.scan(folder / "LEARN.DAT", TriggerMatcher(line), match);
    if (expected.found) {
      expectSameMatch(match, expected, line);
    } else {
      EXPECT_EQ(match.reply, "FROM AN EARLIER FILE") << line;  // nothing of this file
    }
    for (int trial = 0; trial < 20; ++trial) {
      KnowledgeMatch split;
      scanner.scanSplitNear(folder / "LEARN.DAT", random() % bytes.size(), TriggerMatcher(line),
                            split);
      expectSameMatch(split, expected, line);
    }
  }
}

// A right guess spares scanning the far half twice.
TEST(GuessSkipLinesTest, FindsWhereTheFirstWholeRecordStarts) {
  const struct {
    const char* bytes;
    std::size_t skip;
  } cases[] = {
      {"True\r\nCAT\r\nMEOW\r\nFalse\r\nHI\r\nHELLO\r\nTrue\r\n", 0},
      {"CAT\r\nMEOW\r\nFalse\r\nHI\r\nHELLO\r\nTrue\r\n", 2},
      {"MEOW\r\nFalse\r\nHI\r\nHELLO\r\nTrue\r\nX\r\n", 1},
      {"True\nCAT\nMEOW\nTrue\n", 0},                           // LF only
      {"True\r\nFalse\r\nTrue\r\nTrue\r\nDOG\r\nWOOF\r\n", 0},  // replies read "True"
      {"MEOW\r\nTrue\r\nCAT\r\nTrue\r\nTrue\r\nDOG\r\n", 1},
      {"NO KIND LINES\r\nAT ALL\r\n", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(guessSkipLines(c.bytes), c.skip) << c.bytes;
}

TEST_F(SplitScannerTest, AMissingOrUnreadableFileAddsNothing) {
  SplitScanner scanner(0);
  KnowledgeMatch match{true, "EARLIER", 4};
  EXPECT_FALSE(scanner.scan(folder / "MISSING.DAT", TriggerMatcher("ANYTHING"), match));
  std::filesystem::create_directory(folder / "DIR.DAT");
  EXPECT_FALSE(scanner.scan(folder / "DIR.DAT", TriggerMatcher("ANYTHING"), match));
  // Neither failure may touch the answer already found.
  EXPECT_EQ(match.reply, "EARLIER");
}

TEST(SplitScannerFiles, WhatIsNoPlainFileGivesNoAnswer) {
  const test::Reader readers[] = {
      {"the knowledge scan", "MOREKNOW.zx",
       [](const std::filesystem::path& folder) {
         SplitScanner scanner;
         KnowledgeMatch match;
         const bool answered = scanner.scan(folder / "MOREKNOW.zx", TriggerMatcher("HELLO"), match);
         return std::string(answered ? "an answer" : "no answer");
       },
       "no answer"},
  };
  test::expectEachTakesWhatIsNoPlainFileAsAFileItCannotRead(readers);
}

}  // namespace
}  // namespace zax
