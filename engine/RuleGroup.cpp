/*
 * Walks a table of rule rows over one sentence. applyRules tests each row with ruleFires, appends
 * its text to the reply, runs the row's own function, then calls applyEffects and traces it. The
 * rows share one press, so what a row changes there is visible to the tests after it.
 */
#include "engine/RuleGroup.h"

#include "base/Text.h"

namespace zax {
namespace {

std::string followingText(Follow follow, Press& press) {
  switch (follow) {
    case Follow::nothing: return {};
    case Follow::userName: return press.userName;
    case Follow::computerName: return press.chat.computerName;
    case Follow::time: return timeText(press.clock.now());
    case Follow::date: return dateText(press.clock.now());
    case Follow::guessedNumber: return blankedNumberText(drawWhole(press.random, 1000));
  }
  return {};
}

}  // namespace

void applyEffects(const GroupRule& rule, Press& press, std::string& topic) {
  // Empty or 0 leaves a value alone, so a row cannot clear one. When several rows fire, the last
  // topic or key wins, while unkindness adds up.
  if (!rule.topic.empty()) topic = rule.topic;
  if (!rule.remarkKey.empty()) press.state.remarkTopic = rule.remarkKey;
  if (!rule.yesNoKey.empty()) press.state.yesNoTopic = rule.yesNoKey;
  if (rule.question != 0) press.state.setNumber(Slot::pendingQuestion, rule.question);
  press.work.unkindness += rule.unkindness;
}

std::string ruleId(const GroupRule& rule) {
  if (rule.number != 0) return std::to_string(rule.number);
  if (!rule.name.empty()) return std::string(rule.name);
  const std::string_view joint = rule.when.match == Match::any ? " | " : " + ";
  std::string id;
  for (auto keyword : rule.when.keywords) {
    if (keyword.empty()) continue;
    if (!id.empty()) id += joint;
    id += keyword;
  }
  return id;
}

bool ruleFires(const GroupRule& rule, const Press& press) {
  // A row's test replaces its keywords, but the unless words can still veto it.
  const bool found = rule.test ? rule.test(press) : triggers(rule.when, press.sentence);
  if (!found) return false;
  for (auto excluded : rule.unless) {
    if (!excluded.empty() && press.holds(excluded)) return false;
  }
  return true;
}

int applyRules(std::span<const GroupRule> rules, std::string_view pass, Press& press,
               std::string& reply) {
  int firedCount = 0;
  for (const GroupRule& rule : rules) {
    if (!ruleFires(rule, press)) continue;
    reply += rule.reply;
    if (rule.follow != Follow::nothing) {
      reply += followingText(rule.follow, press);
      // Added only when something follows; a row with Follow::nothing has its after text ignored.
      reply += rule.after;
    }
    if (rule.then) rule.then(press, reply);
    // Comes after the row's function, so a topic named by the row overrides one set there.
    applyEffects(rule, press, press.work.topic);
    press.fired(pass, ruleId(rule));
    ++firedCount;
  }
  return firedCount;
}

std::string blankedNumberText(long value) {
  return value < 0 ? numberText(value) : " " + numberText(value);
}

}  // namespace zax
