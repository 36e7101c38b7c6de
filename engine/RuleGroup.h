#pragma once
// Rows of the small-talk and last-resort rule groups and the one loop that
// walks them. A row names its trigger, the segment it appends and what it
// changes; a row whose reply is drawn or whose test is irregular points to a
// named function beside its table.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/Press.h"
#include "engine/RuleTable.h"

namespace zax {

/// What follows a row's reply text (and comes before its `after` text).
enum class Follow {
  nothing,
  userName,       ///< the user's name for this press
  computerName,   ///< the persona's name as the chat window shows it
  time,           ///< the time of day, hh:mm:ss
  date,           ///< today's date, mm-dd-yyyy
  guessedNumber,  ///< a guess from 0 to 999, written with a blank in front
};

/// One rule of a group. Rows are written with designated initializers, so a
/// row names only what it uses.
struct GroupRule {
  int number = 0;                            ///< the rule's number; 0 for rules named by keyword
  std::string_view name;                     ///< the trace's name when the keywords do not serve
  Trigger when;                              ///< the keywords that fire the rule
  bool (*test)(const Press&) = nullptr;      ///< an irregular test that replaces `when`
  std::array<std::string_view, 5> unless{};  ///< the rule is skipped when S holds any of these
  std::string_view reply;                    ///< segment appended ("@..."), "" for none
  Follow follow = Follow::nothing;           ///< what follows the reply text
  std::string_view after;                    ///< text appended after what follows
  /// An irregular rest of the rule, run after the reply: a drawn reply, a rename.
  void (*then)(Press&, std::string& reply) = nullptr;
  std::string_view topic;      ///< working topic set, "" for none
  std::string_view remarkKey;  ///< remarkTopic set, "" for none
  std::string_view yesNoKey;   ///< yesNoTopic set, "" for none
  int question = 0;            ///< pendingQuestion set, 0 for none
  int unkindness = 0;          ///< how far unkindness rises
  std::string_view sample;     ///< a sentence that fires the rule
};

/// The rule's identifier in the trace: its number, its name, or its keywords
/// ("A + B" for a chain, "A | B" for alternatives).
std::string ruleId(const GroupRule& rule);

/// Whether the rule fires on the press's sentence.
bool ruleFires(const GroupRule& rule, const Press& press);

/// What the rule changes besides its reply: the topic (into `topic`), the
/// answer keys, the pending question and the unkindness it names.
void applyEffects(const GroupRule& rule, Press& press, std::string& topic);

/// Tests every rule in order; each one that fires appends to `reply`, applies
/// its effects to the press and is recorded in the trace under `pass`.
/// Returns how many rules fired.
int applyRules(std::span<const GroupRule> rules, std::string_view pass, Press& press,
               std::string& reply);

/// The same on the sentence's own reply buffer R.
inline int applyRules(std::span<const GroupRule> rules, std::string_view pass, Press& press) {
  return applyRules(rules, pass, press, press.reply);
}

/// A number in the number-to-text form that puts a blank in front of a
/// number that is not negative (" 42", "-7").
std::string blankedNumberText(long value);

}  // namespace zax
