#pragma once
// The answers to the persona's own questions: the pending yes/no question
// code, and the topic keys left for the next sentence.

#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/ConversationState.h"

namespace zax {

/// The question code that the persona's guesses at sums leave pending.
inline constexpr int kSumsQuestionCode = 300;
/// The question code of the persona's date questions to a woman.
inline constexpr int kDateQuestionCode = 200;

/// Answers the pending question from the sentence's yes and no words; writes
/// followUpReply and sets pendingQuestion to "-1" or a chained code.
void answerPendingQuestion(ConversationState& state, std::string_view sentence, const Clock& clock);
/// The answer (no "@") to a YES for yesNoTopic, "" when the key has none.
std::string answerYesTopic(ConversationState& state);
/// The answer (no "@") to a NO for yesNoTopic, "" when the key has none.
std::string answerNoTopic(ConversationState& state);
/// The answer (no "@") to whatever follows remarkTopic, "" when it has none.
std::string answerRemarkTopic(ConversationState& state);

}  // namespace zax
