#include "engine/MoodRules.h"

namespace zax {

// The mood rules arrive with their own change; until then they say nothing.
void swearingCheck(Press&) {}
void apologyRule(Press&) {}
void dateRule(Press&) {}
void youRules(Press&) {}
void feelingsRules(Press&) {}
void angryOutburst(Press&) {}

}  // namespace zax
