/*
 * Checks the question rules and the remark made to a rude user. Each test starts a press on a
 * sentence, runs one rule function on it, then reads the reply and counters from the press and the
 * remark key from the shared state.
 */
#include <gtest/gtest.h>

#include "engine/QuestionRules.h"
#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

class QuestionRulesTest : public RuleFixture {};

TEST_F(QuestionRulesTest, EverySampleFiresItsRule) {
  expectSamplesFire(questionTable(), "questions", questionRules);
}

TEST_F(QuestionRulesTest, RudenessIsCountedAndRemembered) {
  Press& p = start("YOU'RE RUDE AND I DON'T LIKE YOU");
  questionRules(p);
  EXPECT_EQ(p.reply, "@I'M ONLY RUDE IF YOU'RE RUDE.@SOB.  SNIFF.  WHY NOT?");
  EXPECT_EQ(p.work.unkindness, 1);
  EXPECT_EQ(state.remarkTopic, "LIKEYOU");
}

TEST_F(QuestionRulesTest, ARudeUserSometimesHearsAboutIt) {
  struct Case {
    const char* counter;
    std::vector<double> draws;  // k = round(r x 3); only k = 3 draws j the same way
    const char* reply;
  };
  const Case cases[] = {
      {"insults", {0.9, 0.0}, "@I HATE TALKING TO PEOPLE WHO INSULT ME OR SWEAR."},
      {"hates", {0.9, 0.3}, "@DO YOU KNOW WHAT?  I THINK YOU'RE RUDE SOMETIMES."},
      {"unkindness", {0.9, 0.5}, "@I'M GOING TO LEAVE IF YOU DON'T STOP BEING RUDE."},
      {"swears", {0.9, 0.9}, "@I DON'T FEEL LIKE TALKING TO YOU.  YOU'RE RUDE"},
      {"swears", {0.8}, ""},  // k = 2
      {"none", {}, ""},       // no counter above 2, nothing drawn
  };
  // Every counter not under test stands at 2, the highest value that still draws nothing. The
  // second draw, not the counter, picks the line: 0.3 x 3 = 0.9 gives j = 1, and 0.5 x 3 = 1.5
  // gives j = 2.
  for (const auto& c : cases) {
    for (double r : c.draws) random.push(r);
    Press& p = start("NICE WEATHER");
    const std::string counter = c.counter;
    p.work.insults = counter == "insults" ? 3 : 2;
    p.work.hates = counter == "hates" ? 3 : 2;
    p.work.unkindness = counter == "unkindness" ? 3 : 2;
    p.work.swears = counter == "swears" ? 3 : 2;
    rudeRemark(p);
    EXPECT_EQ(p.reply, c.reply) << c.counter;
  }
}

}  // namespace
}  // namespace zax
