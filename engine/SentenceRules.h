#pragma once
// The long list of sentence rules that gives the persona its character.

#include "engine/Press.h"

namespace zax {

/// Runs fact learning and then the sentence rules on the press's sentence;
/// leaves the reply in passReply (or the marker "OMNI ZAX RULES!") and a named
/// topic in favouriteTopic.
void applySentenceRules(Press& press);

}  // namespace zax
