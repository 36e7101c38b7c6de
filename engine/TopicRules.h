#pragma once
// Small talk: THIS IS A ... DAY, girlfriends, WHO AM I; DO YOU WANT TO;
// and the greetings that close the question group.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// THIS IS A ... DAY, girlfriends, WHO AM I.
void smallTalkRules(Press& press);
/// DO YOU WANT TO (but not GO OUT).
void goingOutRule(Press& press);
/// The greetings that close the question group.
void greetingRules(Press& press);

// The rows of each group in their order, for the sample walk.
std::span<const GroupRule> smallTalkTable();
std::span<const GroupRule> goingOutTable();
std::span<const GroupRule> greetingTable();

}  // namespace zax
