#include "engine/PhraseRules.h"

namespace zax {

// The phrase rules arrive with their own change.
void applyPhraseRules(Press& press) { press.state.phraseReply.clear(); }

}  // namespace zax
