#include "engine/SentenceRules.h"

#include "knowledge/FactLearning.h"

namespace zax {

// The rule list arrives with its own change; until then the pass hands back
// only what fact learning says.
void applySentenceRules(Press& press) { press.state.set(Slot::passReply, learnFact(press)); }

}  // namespace zax
