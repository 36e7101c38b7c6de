#include "engine/LateRules.h"

namespace zax {

// The late and fall-back rules arrive with their own change.
void lateRules(Press&) {}
void fallBackRules(Press&) {}
void shortReplyRules(Press&) {}
void secondShortReplyRules(Press&) {}

}  // namespace zax
