#pragma once
// The keyword test of a rule row: which keywords, and how they are tested
// on the sentence. The rows themselves are GroupRule (RuleGroup.h).

#include <array>
#include <string_view>

#include "base/Keywords.h"

namespace zax {

/// How a rule's keywords are tested.
enum class Match {
  all,    ///< "A" + "B": every keyword is found (B searched only after A was)
  any,    ///< "A" | "B": any keyword is found
  whole,  ///< sentence = "A": the whole sentence equals the keyword
};

struct Trigger {
  constexpr Trigger() = default;
  constexpr Trigger(Match how, std::array<std::string_view, 4> words)
      : match(how), keywords(words) {
    for (std::size_t i = 0; i < keywords.size(); ++i) pairs[i] = IndexedText::pairsOf(keywords[i]);
  }

  Match match = Match::all;
  std::array<std::string_view, 4> keywords{};
  std::array<KeywordPairs, 4> pairs{};  ///< of each keyword, for IndexedText::holds
};

/// "A" + "B" + ...: fires when every keyword is found.
template <typename... K>
constexpr Trigger all(K... keywords) {
  return {Match::all, {keywords...}};
}
/// "A" | "B" | ...: fires once when any keyword is found.
template <typename... K>
constexpr Trigger any(K... keywords) {
  return {Match::any, {keywords...}};
}
/// sentence = "A".
constexpr Trigger whole(std::string_view sentence) { return {Match::whole, {sentence}}; }

/// Whether the trigger fires on the sentence. Unused keyword places are
/// empty. Inline: every rule of every group asks it for every sentence.
inline bool triggers(const Trigger& trigger, const IndexedText& sentence) {
  switch (trigger.match) {
    case Match::whole: return sentence.str() == trigger.keywords[0];
    case Match::any:
      for (std::size_t i = 0; i < trigger.keywords.size(); ++i) {
        const std::string_view keyword = trigger.keywords[i];
        if (!keyword.empty() && sentence.holds(keyword, trigger.pairs[i])) return true;
      }
      return false;
    case Match::all:
      for (std::size_t i = 0; i < trigger.keywords.size(); ++i) {
        const std::string_view keyword = trigger.keywords[i];
        if (!keyword.empty() && !sentence.holds(keyword, trigger.pairs[i])) return false;
      }
      return true;
  }
  return false;
}

}  // namespace zax
