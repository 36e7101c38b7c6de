/*
 * Checks the three-line record format of the knowledge files: cutting bytes into records, reading
 * a kind line, and appending a record. readAll() flattens what RecordReader yields into one list,
 * three strings to a record, so that a whole file compares at once. The append test reads its own
 * output back the same way to show that a record stays three lines long.
 */
#include "knowledge/KnowledgeFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace zax {
namespace {

std::vector<std::string> readAll(std::string_view bytes) {
  std::vector<std::string> fields;
  RecordReader reader(bytes);
  RecordView record;
  while (reader.next(record)) {
    fields.emplace_back(record.kind);
    fields.emplace_back(record.trigger);
    fields.emplace_back(record.reply);
  }
  return fields;
}

using Fields = std::vector<std::string>;

TEST(RecordReader, ReadsCompleteRecordsWithEitherLineEnd) {
  const struct {
    const char* name;
    std::string bytes;
    Fields fields;
  } cases[] = {
      {"CR LF",
       "True\r\nCAT\r\nMEOW\r\nFalse\r\nHI\r\nHELLO\r\n",
       {"True", "CAT", "MEOW", "False", "HI", "HELLO"}},
      {"bare LF", "True\nCAT\nMEOW\n", {"True", "CAT", "MEOW"}},
      {"last line without its end", "True\r\nCAT\r\nMEOW", {"True", "CAT", "MEOW"}},
      {"empty lines are fields", "True\r\n\r\n\r\n", {"True", "", ""}},
      // Seven lines: two records, the seventh is left over.
      {"kind line left over",
       "True\r\nA\r\nB\r\nTrue\r\nC\r\nD\r\nTrue\r\n",
       {"True", "A", "B", "True", "C", "D"}},
      {"kind and trigger left over", "True\r\nA\r\nB\r\nTrue\r\nC\r\n", {"True", "A", "B"}},
      {"a lone CR inside a line stays", "True\r\nA\rB\r\nC\r\n", {"True", "A\rB", "C"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readAll(c.bytes), c.fields) << c.name;
}

// Case counts, and blanks before the item are skipped but a tab is not. Inside quotes a comma or a
// blank belongs to the item, so "True," and " True" match neither word, while text between the
// closing quote and the next comma is ignored.
TEST(RecordKind, TheLookupReadsTheFirstItemOfTheKindLine) {
  const struct {
    const char* line;
    RecordKind kind;
  } cases[] = {
      {"True", RecordKind::phrase},
      {"False", RecordKind::sentence},
      {"  True ", RecordKind::phrase},
      {"True,whatever", RecordKind::phrase},
      {" False , 1", RecordKind::sentence},
      {"true", RecordKind::other},
      {"TRUE", RecordKind::other},
      {"Yes", RecordKind::other},
      {"", RecordKind::other},
      {"\tTrue", RecordKind::other},
      // The item is read by the comma-separated rules: quotes come off.
      {"\"True\"", RecordKind::phrase},
      {"\"False\"", RecordKind::sentence},
      {"  \"True\" , x", RecordKind::phrase},
      {"\"True\"junk,x", RecordKind::phrase},
      {"\"True,\"", RecordKind::other},
      {"\"True", RecordKind::phrase},  // an unclosed quote runs to the line end
      {"\" True\"", RecordKind::other},
  };
  for (const auto& c : cases) EXPECT_EQ(lookupKind(c.line), c.kind) << '"' << c.line << '"';
}

TEST(AppendRecord, WritesThreeLinesWithCrLfAndKeepsRecordsAligned) {
  std::string bytes;
  appendRecord(bytes, "True", "caf\xE9", "@ONE@TWO");
  EXPECT_EQ(bytes, "True\r\ncaf\xE9\r\n@ONE@TWO\r\n");
  // A line feed inside a field would otherwise start a new line.
  bytes.clear();
  // The line feed becomes a blank. Left as it was, it would make four lines of this record, and
  // each record after it would be read one line off.
  appendRecord(bytes, "False", "A\nB", "C");
  EXPECT_EQ(readAll(bytes), (Fields{"False", "A B", "C"}));
}

}  // namespace
}  // namespace zax
