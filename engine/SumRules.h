#pragma once
// Sums: the persona guesses an answer and waits to hear whether it was right.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// Guessed answers to sums; each leaves kSumsQuestionCode pending.
void sumRules(Press& press);

/// The rows in their order, for the sample walk.
std::span<const GroupRule> sumTable();

}  // namespace zax
