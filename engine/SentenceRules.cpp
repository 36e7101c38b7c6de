#include "engine/SentenceRules.h"

namespace zax {

// The sentence rules arrive with their own change; until then they say nothing.
void applySentenceRules(Press& press) { press.state.set(Slot::passReply, ""); }

}  // namespace zax
