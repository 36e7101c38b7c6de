#pragma once
// Which knowledge records answer one input line. The lookup asks
// `mayMatch` for every record of a file, so it is a cheap test that throws
// out nearly every trigger; `matches` is the exact rule for the few left.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "knowledge/KnowledgeFile.h"

namespace zax {

/// The line a record is matched against: the typed line with its trailing
/// ".", "?" and "!" removed until none is last (blanks stay).
std::string_view withoutEndMarks(std::string_view line);

class TriggerMatcher {
 public:
  /// Matches records against `line` (already without its end marks); the
  /// text must outlive the matcher.
  explicit TriggerMatcher(std::string_view line);

  /// False only when no kind of record with this trigger can match: the
  /// trigger is longer than the line, or its first or last four characters
  /// do not occur in the line.
  bool mayMatch(const char* trigger, std::size_t length) const {
    if (length < kGram) return true;  // short triggers go to the exact test
    // Plain arithmetic rather than && keeps the usual "no" free of branches
    // that the CPU would guess wrong.
    const std::uint64_t fits = length <= line_.size();
    return (fits & gramBit(load(trigger)) & gramBit(load(trigger + length - kGram))) != 0;
  }

  /// The exact rule: a phrase record matches when its trigger occurs anywhere
  /// in the line (an empty one always does), a sentence record when the line
  /// equals its trigger; other kinds never match.
  bool matches(RecordKind kind, std::string_view trigger) const {
    switch (kind) {
      case RecordKind::phrase: return occursInLine(trigger);
      case RecordKind::sentence: return line_ == trigger;
      case RecordKind::other: return false;
    }
    return false;
  }

 private:
  static constexpr std::size_t kGram = 4;
  static constexpr unsigned kHashBits = 12;

  static std::uint32_t load(const char* text) {
    std::uint32_t gram;
    std::memcpy(&gram, text, kGram);
    return gram;
  }
  static std::uint32_t hash(std::uint32_t gram) { return (gram * 0x9E3779B1u) >> (32 - kHashBits); }
  /// 1 when a run of the line may be `gram`, else 0.
  std::uint64_t gramBit(std::uint32_t gram) const {
    const std::uint32_t h = hash(gram);
    return (grams_[h / 64] >> (h % 64)) & 1;
  }

  /// findKeyword(line, trigger), comparing four characters at a time: most
  /// triggers that come this far share only their ends with the line.
  bool occursInLine(std::string_view trigger) const;

  std::string_view line_;
  /// A bit for the hash of every four-character run of the line.
  std::array<std::uint64_t, (1u << kHashBits) / 64> grams_{};
};

}  // namespace zax
