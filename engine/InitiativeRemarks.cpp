#include "engine/InitiativeRemarks.h"

namespace zax {

// The remark table arrives with its own change; until then the remark is empty.
void makeInitiativeRemark(Press& press) {
  press.state.changeSubjectRequested = false;
  press.state.set(Slot::passReply, "@");
}

}  // namespace zax
