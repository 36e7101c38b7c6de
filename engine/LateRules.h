#pragma once
// The last rules of a sentence: the late rules, the fall-back rules and the
// two short-reply groups.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// Rules that answer a few subjects whatever else was said.
void lateRules(Press& press);
/// Last-resort answers; the pipeline runs them only while nothing was said.
/// The second part runs only while the first has said nothing either.
/// GET LOST renames the user RUDE for the rest of the press.
void fallBackRules(Press& press);
/// Short replies; the pipeline runs them while R has fewer than 3 characters.
void shortReplyRules(Press& press);
/// The second short-reply group, under the same condition.
void secondShortReplyRules(Press& press);

// The rows of each group in their order, for the sample walk.
std::span<const GroupRule> lateTable();
std::span<const GroupRule> fallBackTable();        ///< the first part
std::span<const GroupRule> fallBackSecondTable();  ///< the second part
std::span<const GroupRule> shortReplyTable();
std::span<const GroupRule> secondShortReplyTable();

}  // namespace zax
