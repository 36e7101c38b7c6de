#include "knowledge/KnowledgeScanner.h"

#include <gtest/gtest.h>

#include "support/KnowledgeRecords.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;
using test::simplestMatch;

class KnowledgeScannerTest : public ::testing::Test {
 protected:
  KnowledgeMatch scan(KnowledgeScanner& scanner, const std::string& bytes, std::string_view line) {
    folder.write("LEARN.DAT", bytes);
    KnowledgeMatch match;
    const TriggerMatcher matcher(line);
    const bool found = scanner.scan(folder / "LEARN.DAT", matcher, match);
    EXPECT_EQ(found, match.found);
    return match;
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
      const KnowledgeMatch match = scan(scanner, bytes, line);
      ASSERT_EQ(match.found, expected.found) << bytes << " block " << block;
      EXPECT_EQ(match.reply, expected.reply) << bytes << " block " << block;
      EXPECT_EQ(match.record, expected.record) << bytes << " block " << block;
    }
    EXPECT_EQ(scan(kept, bytes, line).reply, expected.reply) << bytes;
  }
}

TEST_F(KnowledgeScannerTest, AgreesWithTheSimpleReadingOnALargeFile) {
  const std::string bytes = test::wordyKnowledgeFile(3, 20000);
  for (const char* line : {"I SAW A CAT ON THE MAT", "THE DOG RAN", "NOTHING HERE"}) {
    KnowledgeScanner scanner(4096);
    const KnowledgeMatch expected = simplestMatch(bytes, line);
    const KnowledgeMatch match = scan(scanner, bytes, line);
    EXPECT_EQ(match.reply, expected.reply) << line;
    EXPECT_EQ(match.record, expected.record) << line;
  }
}

TEST_F(KnowledgeScannerTest, AMissingOrUnreadableFileAddsNothing) {
  KnowledgeScanner scanner;
  const TriggerMatcher matcher("ANYTHING");
  KnowledgeMatch match{true, "EARLIER", 4};
  EXPECT_FALSE(scanner.scan(folder / "MISSING.DAT", matcher, match));
  std::filesystem::create_directory(folder / "DIR.DAT");
  EXPECT_FALSE(scanner.scan(folder / "DIR.DAT", matcher, match));
  EXPECT_EQ(match.reply, "EARLIER");
}

}  // namespace
}  // namespace zax
