#pragma once
// Reading one knowledge file from its start to its end for the records that
// answer a line. The lookup does this for every sentence, with no index, so
// the file is read in large blocks into a buffer that is kept from one scan
// to the next (the file itself is read afresh every time), and each record
// costs a few instructions unless its trigger may match.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "knowledge/TriggerMatcher.h"

namespace zax {

/// The last record of the files scanned so far that answered the line.
struct KnowledgeMatch {
  bool found = false;
  std::string reply;       ///< the record's reply line
  std::size_t record = 0;  ///< its 1-based number in its file
};

class KnowledgeScanner {
 public:
  /// How many bytes are read at a time unless a test asks for fewer.
  static constexpr std::size_t kBlockSize = 256 * 1024;

  /// `blockSize`: how many bytes are read at a time (tests make it small).
  explicit KnowledgeScanner(std::size_t blockSize = kBlockSize);

  /// Scans the file record by record and puts every record that matches into
  /// `match`, so the last one wins. A missing or unreadable file adds
  /// nothing; a read failure ends the scan; an unfinished last record is
  /// ignored. True when a record of this file matched.
  bool scan(const std::filesystem::path& file, const TriggerMatcher& matcher,
            KnowledgeMatch& match);

 private:
  /// Makes room for `bytes` bytes (and their line ends), keeping the
  /// first `keep` bytes; false when memory runs out.
  bool reserve(std::size_t bytes, std::size_t keep);
  /// Checks the complete records in the buffer's first `size` bytes and
  /// counts them into `records`; how many bytes they take (the unfinished
  /// rest follows them).
  std::size_t scanRecords(std::size_t size, const TriggerMatcher& matcher, KnowledgeMatch& match,
                          std::size_t& records, bool& found);

  std::size_t blockSize_;
  std::size_t capacity_ = 0;
  std::unique_ptr<char[]> bytes_;
  std::unique_ptr<std::uint32_t[]> lineEnds_;
};

}  // namespace zax
