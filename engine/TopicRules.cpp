#include "engine/TopicRules.h"

namespace zax {

// The topic and question rules arrive with their own change.
Next tellMeRules(Press&) { return Next::goOn; }
void smallTalkRules(Press&) {}
void goingOutRule(Press&) {}
void wantsRules(Press&) {}
void timeAndNameRules(Press&) {}
void questionRules(Press&) {}
void greetingRules(Press&) {}

}  // namespace zax
