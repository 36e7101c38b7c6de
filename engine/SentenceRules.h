#pragma once
// The long list of sentence rules that gives the persona its character.

#include "engine/Press.h"

namespace zax {

/// Runs fact learning and then sentence rules 1 to 234 on the press's
/// sentence; leaves the reply in passReply (or the hand-over marker "OMNI ZAX
/// RULES!", see SentenceRuleBlocks.h) and the last topic named in favouriteTopic.
void applySentenceRules(Press& press);

}  // namespace zax
