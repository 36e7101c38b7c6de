#pragma once
// Turns of phrase: wishes, refusals, bare question words, orders, WHAT IF.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// Leaves the pass's reply in phraseReply ("" when no rule fired). Rules 13
/// and 23 also move the working topic.
void applyPhraseRules(Press& press);

/// The 45 phrase rules in their order, for the sample walk.
std::span<const GroupRule> phraseRuleTable();

}  // namespace zax
