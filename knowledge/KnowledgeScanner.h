#pragma once
// Reading a knowledge file, or one stretch of it, from start to end for the
// records that answer a line. The lookup does this for every sentence, with
// no index, so the file is read in large blocks into a buffer that is kept
// from one scan to the next (the file itself is read afresh every time), and
// each record costs a few instructions unless its trigger may match.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "knowledge/TriggerMatcher.h"

namespace zax {

/// The last record of the files scanned so far that answered the line.
struct KnowledgeMatch {
  bool found = false;
  std::string reply;       ///< the record's reply line
  std::size_t record = 0;  ///< its 1-based number in its file
};

/// A stretch of a knowledge file: from `begin`, the start of a line, to
/// `end`, just past a line end, or to the end of the file.
struct ScanRange {
  std::uint64_t begin = 0;
  std::optional<std::uint64_t> end;
  std::size_t skipLines = 0;  ///< lines that end a record begun before `begin`
};

/// What a scan of one stretch found.
struct RangeScan {
  KnowledgeMatch match;            ///< its record numbered from the stretch's first record;
                                   ///< reply and record mean nothing while found is false
  std::size_t records = 0;         ///< complete records after the skipped lines
  std::size_t lines = 0;           ///< complete lines in the stretch, skipped ones included
  std::size_t skipped = 0;         ///< lines skipped: fewer than asked when the stretch is short
  std::uint64_t recordsBegin = 0;  ///< offset of the first record
  std::uint64_t recordsEnd = 0;    ///< offset just past the last complete record
};

class KnowledgeScanner {
 public:
  /// How many bytes are read at a time unless a test asks for fewer.
  static constexpr std::size_t kBlockSize = 256 * 1024;

  /// `blockSize`: how many bytes are read at a time (tests make it small).
  explicit KnowledgeScanner(std::size_t blockSize = kBlockSize);

  /// Scans one stretch of the open file `in` record by record; the last
  /// record that matches is the answer. A read failure ends the scan; an
  /// unfinished last record is ignored. `in` is best unbuffered (setvbuf
  /// _IONBF), so that blocks go straight into the buffer. The result lives
  /// until the next scan.
  const RangeScan& scan(std::FILE* in, const ScanRange& range, const TriggerMatcher& matcher);

  /// The same for a whole file whose bytes are already in memory.
  const RangeScan& scan(std::string_view bytes, const TriggerMatcher& matcher);

 private:
  /// Clears the result for a scan from `begin` that skips `skipLines` lines.
  void startScan(std::uint64_t begin, std::size_t skipLines);
  /// Makes room for `bytes` bytes (and their line ends), keeping the
  /// first `keep` bytes; false when memory runs out.
  bool reserve(std::size_t bytes, std::size_t keep);
  /// Skips and checks the complete lines in the buffer's first `size` bytes,
  /// which start at file offset `offset`; how many bytes they take (an
  /// unfinished record follows them). `atEnd`: nothing follows the buffer.
  std::size_t scanLines(std::size_t size, std::uint64_t offset, bool atEnd,
                        const TriggerMatcher& matcher);

  std::size_t blockSize_;
  std::size_t capacity_ = 0;
  std::unique_ptr<char[]> bytes_;
  std::unique_ptr<std::uint32_t[]> lineEnds_;
  RangeScan result_;
  std::size_t skipLeft_ = 0;
};

}  // namespace zax
