#pragma once
// One row of the sentence rules, and what a run of those rules builds up.
// A row is a keyword rule; an irregular rule also names a block, a function
// that does what a plain row cannot (pick among answers, count, insert a name).

#include <string>
#include <string_view>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// The reply and topic that one run of the sentence rules builds for its sentence.
struct SentenceRun {
  Press& press;
  std::string reply;   ///< the run's own reply, handed back in passReply
  std::string topic;   ///< the topic last named in this run, "" for none
  bool ended = false;  ///< a rule has handed the sentence over: no further rule runs

  /// The sentence holds keyword (a plain substring).
  bool holds(std::string_view keyword) const { return press.holds(keyword); }
  /// Appends a segment that opens with "@".
  void append(std::string_view segment) { reply += segment; }
};

/// The irregular part of a rule, run after the row's own effects; tells
/// whether the rule counts as fired (some blocks find nothing to say).
using SentenceBlock = bool (*)(SentenceRun& run);

/// One sentence rule: a row like every group's and, for an irregular rule,
/// its block.
struct SentenceRule {
  GroupRule row;
  SentenceBlock block = nullptr;

  /// The same rule, also naming the run's topic.
  constexpr SentenceRule topic(std::string_view text) const {
    SentenceRule rule = *this;
    rule.row.topic = text;
    return rule;
  }
  /// The same rule, also setting remarkTopic.
  constexpr SentenceRule remarkKey(std::string_view key) const {
    SentenceRule rule = *this;
    rule.row.remarkKey = key;
    return rule;
  }
  /// The same rule, also setting yesNoTopic.
  constexpr SentenceRule yesNoKey(std::string_view key) const {
    SentenceRule rule = *this;
    rule.row.yesNoKey = key;
    return rule;
  }
  /// The same rule, also leaving a question pending.
  constexpr SentenceRule question(int code) const {
    SentenceRule rule = *this;
    rule.row.question = code;
    return rule;
  }
};

/// Rule `number`: when the trigger fires, appends `reply`. `sample` fires it.
constexpr SentenceRule says(int number, Trigger when, std::string_view reply,
                            std::string_view sample) {
  return {GroupRule{.number = number, .when = when, .reply = reply, .sample = sample}, nullptr};
}

/// Rule `number`: when the trigger fires, runs `block`. `sample` fires it.
constexpr SentenceRule runs(int number, Trigger when, SentenceBlock block,
                            std::string_view sample) {
  return {GroupRule{.number = number, .when = when, .sample = sample}, block};
}

/// A trigger with no keyword: the rule's block is tried on every sentence.
constexpr Trigger always() { return all(); }

}  // namespace zax
