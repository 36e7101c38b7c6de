#pragma once
// Rows of keyword rules and the small evaluator they share. A pass writes
// its rules as a table of rows in evaluation order and walks it with
// `triggers` and `applyEffects`; irregular rules get named functions beside
// the table.

#include <array>
#include <string>
#include <string_view>

#include "engine/ConversationState.h"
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

/// One keyword rule: trigger, appended segment and effects on the state.
struct KeywordRule {
  int number = 0;               ///< the rule's identifier within its pass
  Trigger when;
  std::string_view reply;       ///< segment appended, "" for none
  std::string_view topic;       ///< topic set, "" for none
  std::string_view remarkKey;   ///< remarkTopic set, "" for none
  std::string_view yesNoKey;    ///< yesNoTopic set, "" for none
  int question = 0;             ///< pendingQuestion set, 0 for none
  std::string_view sample;      ///< a sentence that fires the rule
};

/// Appends the rule's reply to `reply`, sets `topic` and the keys and question
/// of `state` that the rule names.
void applyEffects(const KeywordRule& rule, std::string& reply, std::string& topic,
                  ConversationState& state);

}  // namespace zax
