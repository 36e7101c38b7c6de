// The knowledge reader and lookup, checked against a plain reading of the
// records: the scan of a file in memory, of a file read in small blocks, and
// of a file split in two at any place must all find the record that a
// record-by-record reading finds. The editor's rewrite must keep every
// record it reads.
//
// Input: one byte for the block size and the split, the typed line up to
// the first line feed, then the file's bytes.

#include <cstdio>
#include <memory>
#include <vector>

#include "base/Keywords.h"
#include "fuzz/FuzzSupport.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeScanner.h"
#include "knowledge/SplitScanner.h"
#include "knowledge/TriggerMatcher.h"

namespace {

using zax::fuzz::check;

struct Expected {
  bool found = false;
  std::string reply;
  std::size_t record = 0;
};

// The rule as written: the last record that answers the line.
Expected plainReading(std::string_view line, std::string_view bytes) {
  Expected expected;
  zax::RecordReader reader(bytes);
  zax::RecordView record;
  for (std::size_t number = 1; reader.next(record); ++number) {
    const zax::RecordKind kind = zax::lookupKind(record.kind);
    const bool matches =
        (kind == zax::RecordKind::phrase && zax::findKeyword(line, record.trigger)) ||
        (kind == zax::RecordKind::sentence && line == record.trigger);
    if (matches) expected = {true, std::string(record.reply), number};
  }
  return expected;
}

void expectSame(const Expected& expected, const zax::KnowledgeMatch& match, const char* how) {
  check(match.found == expected.found, how);
  if (expected.found) {
    check(match.reply == expected.reply, how);
    check(match.record == expected.record, how);
  }
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view input = zax::fuzz::bytesOf(data, size);
  if (input.empty()) return 0;
  const auto choice = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  const std::string_view typed = zax::fuzz::takeUntil(input, '\n');
  const std::string_view bytes = input;
  const std::string_view line = zax::withoutEndMarks(typed);
  const zax::TriggerMatcher matcher(line);
  const Expected expected = plainReading(line, bytes);

  zax::KnowledgeScanner inMemory;
  expectSame(expected, inMemory.scan(bytes, matcher).match, "the scan of the bytes in memory");

  const std::size_t blockSize = 1 + choice % 64;
  if (!bytes.empty()) {
    std::string copy(bytes);
    std::unique_ptr<std::FILE, FileCloser> file(fmemopen(copy.data(), copy.size(), "rb"));
    check(file != nullptr, "the bytes can be read as a file");
    zax::KnowledgeScanner inBlocks(blockSize);
    expectSame(expected, inBlocks.scan(file.get(), {}, matcher).match, "the scan in small blocks");
  }

  const auto path = zax::fuzz::scratchFolder() / "LEARN.DAT";
  zax::fuzz::writeFile(path, bytes);
  zax::SplitScanner split(0, blockSize);
  zax::KnowledgeMatch match;
  split.scanSplitNear(path, bytes.size() * choice / 255, matcher, match);
  expectSame(expected, match, "the scan split in two");

  // The editor writes every record it reads, and reads back what it wrote.
  std::vector<zax::RecordView> records;
  std::string rewritten;
  zax::RecordReader reader(bytes);
  for (zax::RecordView record; reader.next(record);) {
    records.push_back(record);
    zax::appendRecord(rewritten, record.kind, record.trigger, record.reply);
  }
  zax::RecordReader again(rewritten);
  zax::RecordView record;
  for (const auto& before : records) {
    check(again.next(record), "a rewritten record reads back");
    check(record.kind == before.kind && record.trigger == before.trigger &&
              record.reply == before.reply,
          "a rewritten record is unchanged");
  }
  check(!again.next(record), "the rewrite adds no record");
  return 0;
}
