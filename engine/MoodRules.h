#pragma once
// The rules with which the persona keeps its temper: swearing, apologies,
// dates, the you-rules (personal questions, insults, compliments, hate,
// love), feelings, and the angry outburst. They count on the press's working
// copies and may end the program at a limit (Press::endProgram), after which
// they return at once. The you-rules live in YouRules.cpp, the feelings rules
// in FeelingsRules.cpp.

#include "engine/Press.h"

namespace zax {

/// Counts a swearing sentence and answers by the new count.
void swearingCheck(Press& press);
/// "I'M SORRY": forgives one step of each grudge above 1.
void apologyRule(Press& press);
/// Asking the persona out on a date.
void dateRule(Press& press);
/// Personal questions, insults, compliments, hate and love.
void youRules(Press& press);
/// The user telling how they feel.
void feelingsRules(Press& press);
/// One random rude outburst; the 35th of a press ends the program.
void angryOutburst(Press& press);

}  // namespace zax
