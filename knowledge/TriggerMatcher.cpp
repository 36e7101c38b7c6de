#include "knowledge/TriggerMatcher.h"

#include "engine/Keywords.h"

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

bool TriggerMatcher::matches(RecordKind kind, std::string_view trigger) const {
  switch (kind) {
    case RecordKind::phrase: return findKeyword(line_, trigger);
    case RecordKind::sentence: return line_ == trigger;
    case RecordKind::other: return false;
  }
  return false;
}

}  // namespace zax
