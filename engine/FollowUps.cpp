#include "engine/FollowUps.h"

namespace zax {

// The answer tables arrive with their own change; until then nothing answers.
void answerPendingQuestion(ConversationState& state, std::string_view, const Clock&) {
  state.set(Slot::followUpReply, "");
  state.set(Slot::pendingQuestion, "-1");
}
std::string answerYesTopic(ConversationState&) { return {}; }
std::string answerNoTopic(ConversationState&) { return {}; }
std::string answerRemarkTopic(ConversationState&) { return {}; }

}  // namespace zax
