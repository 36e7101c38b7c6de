#pragma once
// The keyword test of a rule row: which keywords, and how they are tested
// on the sentence. The rows themselves are GroupRule (RuleGroup.h).

#include <array>
#include <string_view>

#include "engine/Keywords.h"

namespace zax {

/// How a rule's keywords are tested.
enum class Match {
  all,    ///< "A" + "B": every keyword is found (B searched only after A was)
  any,    ///< "A" | "B": any keyword is found
  whole,  ///< sentence = "A": the whole sentence equals the keyword
};

struct Trigger {
  Match match = Match::all;
  std::array<std::string_view, 4> keywords{};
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

/// Whether the trigger fires on the sentence. Unused keyword places are empty.
bool triggers(const Trigger& trigger, std::string_view sentence);

}  // namespace zax
