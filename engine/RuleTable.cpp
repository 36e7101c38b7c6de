#include "engine/RuleTable.h"

#include "engine/Text.h"

namespace zax {

bool triggers(const Trigger& trigger, std::string_view sentence) {
  switch (trigger.match) {
    case Match::whole:
      return sentence == trigger.keywords[0];
    case Match::any:
      for (auto keyword : trigger.keywords) {
        if (!keyword.empty() && findKeyword(sentence, keyword)) return true;
      }
      return false;
    case Match::all:
      for (auto keyword : trigger.keywords) {
        if (!keyword.empty() && !findKeyword(sentence, keyword)) return false;
      }
      return true;
  }
  return false;
}

void applyEffects(const KeywordRule& rule, std::string& reply, std::string& topic,
                  ConversationState& state) {
  reply += rule.reply;
  if (!rule.topic.empty()) topic = rule.topic;
  if (!rule.remarkKey.empty()) state.remarkTopic = rule.remarkKey;
  if (!rule.yesNoKey.empty()) state.yesNoTopic = rule.yesNoKey;
  if (rule.question != 0) state.setNumber(Slot::pendingQuestion, rule.question);
}

}  // namespace zax
