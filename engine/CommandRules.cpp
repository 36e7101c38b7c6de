#include "engine/CommandRules.h"

namespace zax {

// The command and question rules arrive with their own change.
void answerCommandOrQuestion(Press& press) { press.state.set(Slot::commandReply, ""); }

}  // namespace zax
