/*
 * Filters triggers against one line: the constructor hashes the line's four-character runs into a
 * bit table for a cheap refusal, and the search confirms survivors by comparing real text.
 */
#include "knowledge/TriggerMatcher.h"

#include "base/Keywords.h"

namespace zax {

std::string_view withoutEndMarks(std::string_view line) {
  while (!line.empty() && (line.back() == '.' || line.back() == '?' || line.back() == '!')) {
    line.remove_suffix(1);
  }
  return line;
}

TriggerMatcher::TriggerMatcher(std::string_view line) : line_(line) {
  for (std::size_t i = 0; i + kGram <= line.size(); ++i) {
    const std::uint32_t h = hash(load(line.data() + i));
    grams_[h / 64] |= std::uint64_t{1} << (h % 64);
  }
}

bool TriggerMatcher::occursInLine(std::string_view trigger) const {
  if (trigger.size() < kGram) return findKeyword(line_, trigger);
  const std::uint32_t head = load(trigger.data());
  const std::string_view tail = trigger.substr(kGram);
  // Adding sizes to `at`, not subtracting them from the line's, keeps the unsigned bound from
  // wrapping when the trigger is longer than the line.
  for (std::size_t at = 0; at + trigger.size() <= line_.size(); ++at) {
    if (load(line_.data() + at) == head && line_.substr(at + kGram, tail.size()) == tail) {
      return true;
    }
  }
  return false;
}

}  // namespace zax
