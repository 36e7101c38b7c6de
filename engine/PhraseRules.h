#pragma once
// Turns of phrase: wishes, refusals, bare question words, orders, WHAT IF.

#include "engine/Press.h"

namespace zax {

/// Leaves the pass's reply in phraseReply ("" when no rule fired).
void applyPhraseRules(Press& press);

}  // namespace zax
