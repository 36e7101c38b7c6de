#pragma once
// The last rules of a sentence: the late rules, the fall-back rules and the
// two short-reply groups.

#include "engine/Press.h"

namespace zax {

/// Rules that answer a few subjects whatever else was said.
void lateRules(Press& press);
/// Last-resort answers; the pipeline runs them only while nothing was said.
void fallBackRules(Press& press);
/// Short replies; the pipeline runs them while R has fewer than 3 characters.
void shortReplyRules(Press& press);
/// The second short-reply group, under the same condition.
void secondShortReplyRules(Press& press);

}  // namespace zax
