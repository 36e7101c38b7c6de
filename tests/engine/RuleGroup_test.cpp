/*
 * Checks the shared machinery of the rule tables with a small table of its own, so no change to a
 * real rule can break it. A rule's id and the number text are checked alone. The pass then runs
 * over one sentence that sets off the whole table and one that doesn't, and the fixture's press,
 * state and trace show what the rules left behind.
 */
#include "engine/RuleGroup.h"

#include <gtest/gtest.h>

#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

TEST(RuleGroup, RulesAreNamedByNumberNameOrKeywords) {
  EXPECT_EQ(ruleId({.number = 12, .when = all("WHY")}), "12");
  EXPECT_EQ(ruleId({.name = "name change", .when = all("NOT")}), "name change");
  EXPECT_EQ(ruleId({.when = all("YOU", "RE CONFUSED")}), "YOU + RE CONFUSED");
  EXPECT_EQ(ruleId({.when = any("GIRLFRIEND", "GIRL FRIEND")}), "GIRLFRIEND | GIRL FRIEND");
}

TEST(RuleGroup, GuessesAreWrittenWithABlankBeforeNumbersThatAreNotNegative) {
  EXPECT_EQ(blankedNumberText(42), " 42");
  EXPECT_EQ(blankedNumberText(0), " 0");
  EXPECT_EQ(blankedNumberText(-7), "-7");
}

class RuleGroupTest : public RuleFixture {};

void appendBang(Press&, std::string& reply) { reply += "!"; }

TEST_F(RuleGroupTest, EveryRuleThatFiresAppendsAndAppliesItsEffects) {
  // clang-format off
  static constexpr GroupRule kRules[] = {
      {.when = all("HI"), .unless = {"THIS"}, .reply = "@HI ", .follow = Follow::userName,
       .after = ".", .sample = "HI"},
      {.when = all("TIME"), .reply = "@AT ", .follow = Follow::time, .then = appendBang,
       .topic = "CLOCKS", .sample = "TIME"},
      {.when = all("RUDE"), .reply = "@OH", .remarkKey = "RUDE", .yesNoKey = "SURE", .question = 7,
       .unkindness = 2, .sample = "RUDE"},
  };
  // clang-format on
  Press& p = start("HI, WHAT TIME IS IT, RUDE ONE");
  EXPECT_EQ(applyRules(kRules, "test", p), 3);
  // The followed value stands right after the reply, then comes the after text or what the
  // function adds: "@AT " and 14:05:09 and "!".
  EXPECT_EQ(p.reply, "@HI BOB.@AT 14:05:09!@OH");
  EXPECT_EQ(p.work.topic, "CLOCKS");
  EXPECT_EQ(state.remarkTopic, "RUDE");
  EXPECT_EQ(state.yesNoTopic, "SURE");
  EXPECT_EQ(state.text(Slot::pendingQuestion), "7");
  EXPECT_EQ(p.work.unkindness, 2);
  EXPECT_TRUE(trace.hasFired("test HI"));
  EXPECT_TRUE(trace.hasFired("test RUDE"));

  // THIS holds HI, but the rule excludes it.
  Press& q = start("THIS TIME");
  EXPECT_EQ(applyRules(kRules, "test", q), 1);
  EXPECT_EQ(q.reply, "@AT 14:05:09!");
  // The first press fired this rule, so the trace must start anew with the second.
  EXPECT_FALSE(trace.hasFired("test HI"));
}

}  // namespace
}  // namespace zax
