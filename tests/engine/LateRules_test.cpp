#include "engine/LateRules.h"

#include <gtest/gtest.h>

#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

class LateRulesTest : public RuleFixture {};

TEST_F(LateRulesTest, EverySampleFiresItsRule) {
  expectSamplesFire(lateTable(), "late", lateRules);
  expectSamplesFire(fallBackTable(), "fall-back", fallBackRules);
  expectSamplesFire(fallBackSecondTable(), "fall-back", fallBackRules);
  expectSamplesFire(shortReplyTable(), "short-reply", shortReplyRules);
  expectSamplesFire(secondShortReplyTable(), "short-reply-2", secondShortReplyRules);
}

TEST_F(LateRulesTest, LateRulesMoveTheTopic) {
  struct Case {
    const char* sentence;
    const char* reply;
    const char* topic;
  };
  const Case cases[] = {
      {"IT IS COLD OUTSIDE", "@DO YOU LIKE COLD?", "WEATHER"},
      {"THE TEMPERATURE IS 20", "@DO YOU LIKE THAT?", "WEATHER"},
      {"IT WOULD BE BORING", "@EXPLAIN TO ME WHY IT WOULD BE SO FUN", "SOMETHING BORING"},
      {"I LIKE MY MEMORY", "@I HAVE MEMORY!@WHY?  DO YOU THINK I WOULD LIKE IT?", "MY MEMORY"},
  };
  for (const auto& c : cases) {
    Press& p = start(c.sentence);
    lateRules(p);
    EXPECT_EQ(p.reply, c.reply) << c.sentence;
    EXPECT_EQ(p.work.topic, c.topic) << c.sentence;
  }
}

TEST_F(LateRulesTest, FallBackRepliesWithTheirDrawsAndExclusions) {
  struct Case {
    const char* sentence;
    std::vector<double> draws;
    const char* reply;
  };
  const Case cases[] = {
      {"I DO", {}, "@WHY DO YOU?"},
      {"I DON'T", {}, "@WHY DON'T YOU"},
      {"I DO NOT", {}, "@WHY DON'T YOU"},
      // NOW and NOT hold NO, but are no NO.
      {"NOW", {}, ""},
      {"KNOW", {}, ""},
      // k = round(r x 3 + 1), halves to even: 1.5 -> 2, 2.5 -> 2.
      {"NOBODY", {0.0}, "@OK."},
      {"NOBODY", {1.0 / 6}, "@OKAY."},
      {"NOBODY", {0.5}, "@OKAY."},
      {"NOBODY", {0.7}, "@ALRIGHT."},
      {"NOBODY", {0.99}, "@WHY NOT?"},
      // t = int(r x 4) + 1.
      {"YES", {0.0}, "@REALLY?"},
      {"YES", {0.3}, "@OK"},
      {"YES", {0.99}, "@ALRIGHT"},
      // k = round(r x 3).
      {"SORRY", {0.0}, "@YOU DON'T HAVE TO APPOLIGIZE"},
      {"SORRY", {0.9}, "@DO NOT APPOLIGIZE TO ME"},
      // Both I WILL rows and WILL NOT fire.
      {"I WILL NOT", {}, "@WHY WILL YOU?@WHY WON'T YOU?@WHY?"},
      {"OK", {}, ""},
      // A reply of the first part leaves the second part out.
      {"SPELL MOTHER", {}, "@I KNOW HOW TO SPELL EVERYTHING."},
      {"NO, NEVER", {0.0}, "@OK."},
      {"I DO REMEMBER", {}, "@WHY DO YOU?"},
  };
  for (const auto& c : cases) {
    for (double r : c.draws) random.push(r);
    Press& p = start(c.sentence);
    fallBackRules(p);
    EXPECT_EQ(p.reply, c.reply) << c.sentence;
  }
}

TEST_F(LateRulesTest, GetLostCallsTheUserRude) {
  Press& p = start("GET LOST");
  fallBackRules(p);
  EXPECT_EQ(p.reply, "@WHERE AM I?  WHO ARE YOU? I DON'Y KNOW, BUT I'LL CALL YOU RUDE");
  EXPECT_EQ(p.userName, "RUDE");
}

class LateRulesInPipelineTest : public test::EngineFixture {};

TEST_F(LateRulesInPipelineTest, EachGroupRunsOnlyWhileItsGuardHolds) {
  struct Case {
    const char* line;
    const char* display;
  };
  const Case cases[] = {
      // The late reply leaves the fall-back rules (and their I DO) out.
      {"I DON'T KNOW", "WHY DON'T YOU KNOW?"},
      // Nothing else is said: the first short-reply group answers.
      {"OK", "PLEASE GO ON."},
      {"TODAY", "TODAY IS 12-14-2026"},
      // The rename lasts for the rest of the press.
      {"GET LOST. HELLO", "WHERE AM I?  WHO ARE YOU? I DON'Y KNOW, BUT I'LL CALL YOU RUDE|HI RUDE"},
  };
  for (const auto& c : cases) EXPECT_EQ(test::lines(press(c.line)), c.display) << c.line;
  // A reply of three characters is no short reply: YES says "OK" (r = 0.3),
  // and the OK of the sentence gets no "PLEASE GO ON." after it.
  random.push(0.3);
  EXPECT_EQ(test::lines(press("I LIKE CHEESE. YES OK")), "WHY?  DO YOU THINK I WOULD LIKE IT?|OK");
  // Only for that press: the next one is BOB's again.
  EXPECT_EQ(test::lines(press("HELLO")), "HI BOB");
}

}  // namespace
}  // namespace zax
