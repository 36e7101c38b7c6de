/*
 * Covers the answers to wishes and rude phrases, first with the rules alone and then in the whole
 * press, where an earlier reply keeps them from running.
 */
#include <gtest/gtest.h>

#include "engine/WantsRules.h"
#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

class WantsRulesTest : public RuleFixture {};

TEST_F(WantsRulesTest, EverySampleFiresItsRule) {
  expectSamplesFire(wantsTable(), "wants", wantsRules);
  // Both tables are run by the same function and traced under the same group name.
  expectSamplesFire(wantsRemarkTable(), "wants", wantsRules);
}

TEST_F(WantsRulesTest, WantsCountOnlyAfterINeedOrIWant) {
  struct Case {
    const char* sentence;
    const char* reply;
  };
  const Case cases[] = {
      {"I NEED MONEY AND FOOD",
       "@THEN GO GET A JOB.@JUST DON'T EAT TOO MUCH.  YOU DON'T WANT TO GET FAT."},
      {"MONEY", ""},
      {"I WANTED MONEY", ""},  // "I WANT " needs its blank
      {"I WANT A GIRLFRIEND", "@ANY ONE IN MIND?"},
      {"I NEED TO SELL, SO WHAT",
       "@WELL, I DON'T HAVE ANY MONEY.  GO ASK ONE OF YOUR FRIENDS@SO THAT."},
  };
  for (const auto& c : cases) {
    Press& p = start(c.sentence);
    wantsRules(p);
    EXPECT_EQ(p.reply, c.reply) << c.sentence;
  }
  // Left by the GIRLFRIEND row; the row after it doesn't replace the key.
  EXPECT_EQ(state.yesNoTopic, "GIRLFRIEND");
}

TEST_F(WantsRulesTest, RudePhrasesRaiseUnkindnessAndMoveTheTopic) {
  Press& p = start("SCREW YOU, YOU NERD");
  wantsRules(p);
  EXPECT_EQ(p.reply, "@SCREW YOURSELF@WHO ARE YOU CALLING A NERD?");
  // One for each rude phrase, SCREW YOU and NERD; the topic is the later one's.
  EXPECT_EQ(p.work.unkindness, 2);
  EXPECT_EQ(p.work.topic, "NERDS");
  EXPECT_EQ(state.remarkTopic, "RUDE");
}

class WantsInPipelineTest : public test::EngineFixture {};

TEST_F(WantsInPipelineTest, WantsRulesDoNotRunAfterAnEarlierReply) {
  press("WHO AM I, I NEED MONEY");
  EXPECT_TRUE(trace.hasFired("small-talk WHO AM I"));
  EXPECT_FALSE(trace.hasFired("wants MONEY"));
  press("I NEED MONEY");
  EXPECT_TRUE(trace.hasFired("wants MONEY"));
}

}  // namespace
}  // namespace zax
