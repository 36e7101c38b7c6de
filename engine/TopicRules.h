#pragma once
// Small talk: tell-me requests, girlfriends and names, going out, wants,
// the time and the date, the name change, questions, sums and greetings.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// What a rule group asks the pipeline to do next.
enum class Next { goOn, toLookup };

/// TELL ME ... ABOUT; TELL ME SOMETHING gives an initiative remark and
/// returns toLookup.
Next tellMeRules(Press& press);
/// THIS IS A ... DAY, girlfriends, WHO AM I.
void smallTalkRules(Press& press);
/// DO YOU WANT TO (but not GO OUT).
void goingOutRule(Press& press);
/// I NEED / I WANT and the rude or friendly phrases after them.
void wantsRules(Press& press);
/// The time, the date, the user's name and its change.
void timeAndNameRules(Press& press);
/// The question rules' own table, the sums and the rude remarks.
void questionRules(Press& press);
/// Guessed answers to sums; each leaves kSumsQuestionCode pending.
void sumRules(Press& press);
/// Now and then, to a user who was rude, a remark about it.
void rudeRemark(Press& press);
/// The greetings that close the question group.
void greetingRules(Press& press);

// The rows of each group in their order, for the sample walk.
std::span<const GroupRule> tellMeAboutTable();
std::span<const GroupRule> smallTalkTable();
std::span<const GroupRule> goingOutTable();
std::span<const GroupRule> wantsTable();        ///< after I NEED or I WANT
std::span<const GroupRule> wantsRemarkTable();  ///< whatever was wanted
std::span<const GroupRule> timeAndNameTable();
std::span<const GroupRule> questionTable();
std::span<const GroupRule> sumTable();
std::span<const GroupRule> greetingTable();

}  // namespace zax
