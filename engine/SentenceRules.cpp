#include "engine/SentenceRules.h"

#include "engine/FactLearning.h"
#include "engine/SentenceRuleTable.h"

namespace zax {
namespace {

// Tries one rule on the run's sentence.
void tryRule(const SentenceRule& rule, SentenceRun& run) {
  if (!triggers(rule.row.when, run.press.sentence)) return;
  run.reply += rule.row.reply;
  applyEffects(rule.row, run.press, run.topic);
  const bool fired = rule.block ? rule.block(run) : true;
  if (fired) run.press.fired("sentence", rule.row.number);
}

}  // namespace

void applySentenceRules(Press& press) {
  press.random.reseed();
  SentenceRun run{press, learnFact(press)};
  for (const auto part : sentenceRuleTable()) {
    for (const SentenceRule& rule : part) {
      tryRule(rule, run);
      // The rule that hands the sentence over has set passReply itself, and
      // neither the reply nor the topic of this run is kept.
      if (run.ended) return;
    }
  }
  press.state.set(Slot::passReply, std::move(run.reply));
  if (!run.topic.empty()) press.state.set(Slot::favouriteTopic, std::move(run.topic));
}

}  // namespace zax
