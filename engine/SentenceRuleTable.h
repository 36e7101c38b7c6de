#pragma once
// The sentence rules as data: every rule in evaluation order, with its
// number and a sample sentence that fires it. The table is kept in two
// parts only to keep its files short.

#include <array>
#include <span>

#include "engine/SentenceRule.h"

namespace zax {

/// Rules 1 to 118, in evaluation order.
std::span<const SentenceRule> sentenceRulesFrom1();
/// Rules 119 to 234, in evaluation order.
std::span<const SentenceRule> sentenceRulesFrom119();

/// The whole table: its parts, to be walked one after the other.
inline std::array<std::span<const SentenceRule>, 2> sentenceRuleTable() {
  return {sentenceRulesFrom1(), sentenceRulesFrom119()};
}

}  // namespace zax
