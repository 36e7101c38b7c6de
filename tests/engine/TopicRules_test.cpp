/*
 * Covers three rule groups: small talk, going out and greetings. Each has its own table, whose
 * samples must fire, and its own function, which is then run on chosen sentences. Some rules also
 * leave a pending question in the shared state, so that is checked beside the reply.
 */
#include "engine/TopicRules.h"

#include <gtest/gtest.h>

#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

class TopicRulesTest : public RuleFixture {};

TEST_F(TopicRulesTest, EverySampleFiresItsRule) {
  expectSamplesFire(smallTalkTable(), "small-talk", smallTalkRules);
  expectSamplesFire(goingOutTable(), "going-out", goingOutRule);
  expectSamplesFire(greetingTable(), "greeting", greetingRules);
}

TEST_F(TopicRulesTest, OnlyAFemaleUserIsAskedToBeTheGirlfriend) {
  for (const char* gender : {"M", "F"}) {
    // Reset for each gender, because the M run must show that nothing was asked.
    state.set(Slot::pendingQuestion, "0");
    state.set(Slot::gender, gender);
    Press& p = start("DO YOU HAVE A GIRLFRIEND");
    smallTalkRules(p);
    const bool female = std::string(gender) == "F";
    EXPECT_EQ(p.reply, female ? "@NO.  @WILL YOU BE MY GIRLFRIEND?" : "@NO.  ");
    EXPECT_EQ(state.text(Slot::pendingQuestion), female ? "200" : "0");
  }
}

TEST_F(TopicRulesTest, SmallTalkAndGoingOut) {
  struct Case {
    const char* sentence;
    const char* reply;
  };
  const Case cases[] = {
      {"THIS IS A GOOD DAY", "@IS IT REALLY THAT KIND OF DAY?"},
      {"WHAT DID YOU CALL MY NAME", "@YOU ARE BOB"},
      {"DO YOU WANT TO GO OUT", ""},
      {"DO YOU WANT TO DANCE", "@IF YOU WANT TO"},
  };
  for (const auto& c : cases) {
    Press& p = start(c.sentence);
    smallTalkRules(p);
    goingOutRule(p);
    EXPECT_EQ(p.reply, c.reply) << c.sentence;
  }
  // Read once after the loop, so this is the last code that was set, whichever sentence set it.
  EXPECT_EQ(state.text(Slot::pendingQuestion), "4");
}

TEST_F(TopicRulesTest, GreetingsButNotTheWordsThatHoldHi) {
  struct Case {
    const char* sentence;
    const char* reply;
  };
  // THIS, WHICH, NOTHING, HIM and HIT all hold HI, yet must stay silent. In the WHAT row the first
  // 19 characters, "WHAT DO YOU WANT TO", are cut off, and the remaining " DO" follows a text that
  // already ends in a blank, hence two.
  const Case cases[] = {
      {"HI THERE", "@HI BOB"},
      {"HELLO", "@HI BOB"},
      {"THIS IS IT", ""},
      {"WHICH ONE", ""},
      {"NOTHING", ""},
      {"ASK HIM", ""},
      {"HIT IT", ""},
      // The rest keeps its leading blank.
      {"WHAT DO YOU WANT TO DO", "@WHAT EVER YOU WANT TO  DO"},
      {" WHAT DO YOU WANT TO DO", ""},  // the first 19 characters differ
      {"FINE, HI", "@THAT'S GOOD.@HI BOB"},
  };
  for (const auto& c : cases) {
    Press& p = start(c.sentence);
    greetingRules(p);
    EXPECT_EQ(p.reply, c.reply) << c.sentence;
  }
}

}  // namespace
}  // namespace zax
