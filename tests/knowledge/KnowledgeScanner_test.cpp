#include "knowledge/KnowledgeScanner.h"

#include <gtest/gtest.h>

#include "support/KnowledgeRecords.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::simplestMatch;
using test::TempFolder;

class KnowledgeScannerTest : public ::testing::Test {
 protected:
  /// The scan of `range` of a file holding `bytes`.
  RangeScan scan(KnowledgeScanner& scanner, const std::string& bytes, std::string_view line,
                 const ScanRange& range = {}) {
    folder.write("LEARN.DAT", bytes);
    std::FILE* in = std::fopen((folder / "LEARN.DAT").c_str(), "rb");
    EXPECT_NE(in, nullptr);
    if (!in) return {};
    const RangeScan result = scanner.scan(in, range, TriggerMatcher(line));
    std::fclose(in);
    return result;
  }
  TempFolder folder;
};

// Files with awkward shapes, read in blocks of every size from one byte up,
// so that records, lines and CR LF pairs fall across block edges.
TEST_F(KnowledgeScannerTest, AgreesWithTheSimpleReadingAtEveryBlockSize) {
  const std::string line = "I SAW A CAT ON THE MAT";
  KnowledgeScanner kept(1);  // one scanner for all: its buffer is reused
  for (const std::string& bytes : test::awkwardKnowledgeFiles()) {
    const KnowledgeMatch expected = simplestMatch(bytes, line);
    for (const std::size_t block : {1, 2, 3, 5, 7, 16, 63, 64, 65, 200, 4096}) {
      KnowledgeScanner scanner(block);
      const KnowledgeMatch match = scan(scanner, bytes, line).match;
      ASSERT_EQ(match.found, expected.found) << bytes << " block " << block;
      EXPECT_EQ(match.reply, expected.reply) << bytes << " block " << block;
      EXPECT_EQ(match.record, expected.record) << bytes << " block " << block;
    }
    const KnowledgeMatch reused = scan(kept, bytes, line).match;
    EXPECT_EQ(reused.found, expected.found) << bytes;
    if (expected.found) {
      EXPECT_EQ(reused.reply, expected.reply) << bytes;
    }
  }
}

TEST_F(KnowledgeScannerTest, AgreesWithTheSimpleReadingOnALargeFile) {
  const std::string bytes = test::wordyKnowledgeFile(3, 20000);
  for (const char* line : {"I SAW A CAT ON THE MAT", "THE DOG RAN", "NOTHING HERE"}) {
    KnowledgeScanner scanner(4096);
    const KnowledgeMatch expected = simplestMatch(bytes, line);
    const KnowledgeMatch match = scan(scanner, bytes, line).match;
    EXPECT_EQ(match.reply, expected.reply) << line;
    EXPECT_EQ(match.record, expected.record) << line;
  }
}

// A stretch that starts inside a record: its first lines are skipped, and
// it says where its own records begin and end and how many lines it holds.
TEST_F(KnowledgeScannerTest, AStretchSkipsTheEndOfARecordBegunBeforeIt) {
  const std::string bytes =
      "True\r\nDOG\r\nWOOF\r\n"                      // bytes 0-16
      "True\r\nCAT\r\nMEOW\r\n"                      // 17-33, "CAT" at 23
      "False\r\nA CAT\r\nWHOLE\r\nTrue\r\nMAT\r\n";  // 34-54, then an unfinished record
  for (const std::size_t block : {1, 5, 4096}) {
    KnowledgeScanner scanner(block);
    // From "CAT" on: two lines end the record begun before.
    const RangeScan fromCat = scan(scanner, bytes, "A CAT", {23, std::nullopt, 2});
    EXPECT_EQ(fromCat.skipped, 2u) << block;
    EXPECT_EQ(fromCat.recordsBegin, 34u) << block;
    EXPECT_EQ(fromCat.records, 1u) << block;
    EXPECT_EQ(fromCat.recordsEnd, 55u) << block;
    EXPECT_EQ(fromCat.lines, 7u) << block;  // the unfinished record's two lines too
    EXPECT_EQ(fromCat.match.reply, "WHOLE") << block;
    EXPECT_EQ(fromCat.match.record, 1u) << block;

    // Up to the end of the second record only.
    const RangeScan firstTwo = scan(scanner, bytes, "A CAT", {0, 34, 0});
    EXPECT_EQ(firstTwo.records, 2u) << block;
    EXPECT_EQ(firstTwo.lines, 6u) << block;
    EXPECT_EQ(firstTwo.match.reply, "MEOW") << block;
    EXPECT_EQ(firstTwo.match.record, 2u) << block;
  }
}

}  // namespace
}  // namespace zax
