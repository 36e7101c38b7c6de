#pragma once
// Scanning a large knowledge file in two halves at once. The lookup reads
// the whole file once for every typed line; with a second processor the far
// half is scanned on a helper thread while this thread scans the near half,
// and the two answers are joined as if the file had been read from start to end.
//
// It engages only for files of kMinimumSplitSize (4 MiB, some 60,000
// learned facts) and more, on a machine with two processors or more; every
// smaller file is scanned in one pass on the caller's thread. A knowledge
// file that has grown for years (a million records is 68 MB) is where it
// halves the time of a press.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "knowledge/KnowledgeScanner.h"

namespace zax {

/// How many of the first lines of `bytes` end a record begun before them:
/// the first of 0, 1 and 2 after which every third line reads "True" or
/// "False"; 0 when none fits. A guess (a reply may read "True" too) that
/// the split scan checks, so a wrong one costs time only.
std::size_t guessSkipLines(std::string_view bytes);

class SplitScanner {
 public:
  /// Files smaller than this are scanned on this thread alone: starting a
  /// thread costs more than it saves there.
  static constexpr std::uint64_t kMinimumSplitSize = 4u << 20;

  /// `minimumSplitSize` and `blockSize`: tests make them small.
  explicit SplitScanner(std::uint64_t minimumSplitSize = kMinimumSplitSize,
                        std::size_t blockSize = KnowledgeScanner::kBlockSize);

  /// KnowledgeScanner::scan's answer for the whole file: every matching
  /// record goes into `match` so that the last one wins; true when a record
  /// of this file matched. A file that is no plain file, or is larger than
  /// kKnowledgeFileLimit, answers nothing.
  bool scan(const std::filesystem::path& file, const TriggerMatcher& matcher,
            KnowledgeMatch& match);

  /// The same with the split near byte `splitNear` instead of the middle,
  /// whatever the file's size (tests try every place).
  bool scanSplitNear(const std::filesystem::path& file, std::uint64_t splitNear,
                     const TriggerMatcher& matcher, KnowledgeMatch& match);

 private:
  /// Where the far half starts and how many lines there end a record begun
  /// in the near half (a guess, checked once the near half is counted).
  struct Split {
    std::uint64_t begin = 0;
    std::size_t skipLines = 0;
  };
  static std::optional<Split> splitNear(std::FILE* in, std::uint64_t offset);

  bool scanWhole(std::FILE* in, const TriggerMatcher& matcher, KnowledgeMatch& match);
  bool scanInTwo(const std::filesystem::path& file, std::FILE* in, const Split& split,
                 const TriggerMatcher& matcher, KnowledgeMatch& match);

  std::uint64_t minimumSplitSize_;
  KnowledgeScanner near_;
  KnowledgeScanner far_;
  KnowledgeScanner joint_;  ///< the record across the split, or the far half again
};

}  // namespace zax
