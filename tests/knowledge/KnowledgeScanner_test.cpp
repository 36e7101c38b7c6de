#include "knowledge/KnowledgeScanner.h"

#include <gtest/gtest.h>

#include <random>

#include "support/KnowledgeRecords.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::recordsText;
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
  const std::string files[] = {
      recordsText({{"True", "CAT", "MEOW"},
                   {"False", "I SAW A CAT ON THE MAT", "WHOLE"},
                   {"True", "DOG", "WOOF"}}),
      recordsText({{"True", "CAT", "FIRST"}, {"True", "MAT", "SECOND"}}) + "True\r\nCAT\r\n",
      "True\nCAT\nLF ONLY\nFalse\nX\nY\n",
      "True\r\nCAT\r\nNO LINE END AT THE END",
      "True\r\nCAT\r\nMEOW\r\nTrue\r\n",
      " True ,1\r\nON THE\r\nODD KIND LINE\r\ntrue\r\nCAT\r\nLOWER KIND\r\n",
      "True\r\n\r\nEMPTY TRIGGER\r\nTrue\r\ncat\r\nLOWER TRIGGER\r\n",
      "True\r\n" + std::string(300, 'Z') + "\r\n" + std::string(500, 'R') +
          "\r\nTrue\r\nA\r\nLATE\r\n",
      "\r\n\r\n\r\n\n\n\n",
      "",
  };
  KnowledgeScanner kept(1);  // one scanner for all: its buffer is reused
  for (const std::string& bytes : files) {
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
  std::mt19937 random(3);
  const char* words[] = {"THE", "CAT", "SAT", "ON", "MAT", "A", "DOG", "I", "SAW", "RAN"};
  std::string bytes;
  for (int n = 0; n < 20000; ++n) {
    std::string trigger;
    for (int w = random() % 4; w >= 0; --w) trigger += std::string(words[random() % 10]) + " ";
    trigger.pop_back();
    appendRecord(bytes, random() % 3 ? "True" : "False", trigger, "REPLY " + std::to_string(n));
  }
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
