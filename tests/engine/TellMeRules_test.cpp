/*
 * Covers the two ways the tell-me rules can end. A sentence about something is answered on the
 * spot and the press goes on, while a bare request for something gets a remark and control moves
 * to the lookup. The returned Next tells the two apart, so it is checked along with the reply.
 */
#include <gtest/gtest.h>

#include "engine/TellMeRules.h"
#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

class TellMeRulesTest : public RuleFixture {};

TEST_F(TellMeRulesTest, EverySampleFiresItsRule) {
  // The wrapper drops the returned Next, which the sample check has no use for.
  expectSamplesFire(tellMeAboutTable(), "tell-me", [](Press& p) { tellMeRules(p); });
}

TEST_F(TellMeRulesTest, TellMeAboutSaysWhatItCan) {
  struct Case {
    const char* sentence;
    const char* reply;
  };
  const Case cases[] = {
      // ABOUT ME is not found inside ABOUT MYSELF: one answer.
      {"TELL ME ABOUT MYSELF", "@YOU NAME IS BOB"},
      {"TELL ME ABOUT ME, ABOUT MYSELF", "@YOU NAME IS BOB@YOU NAME IS BOB"},
      {"TELL ME ABOUT YOURSELF", "@MY NAME IS OMNI ZAX, AND I LIKE TALKING."},
      {"TELL ME ABOUT MY CAR", "@I DON'T KNOW WHAT TO SAY ABOUT THAT. "},
      {"TELL ME ABOUT YOUR DOG", "@I DON'T KNOW ANYTHING ABOUT THAT."},
      // Something in particular is answered here, with no remark.
      {"TELL ME SOMETHING ABOUT DOGS", "@I DON'T KNOW ANYTHING ABOUT THAT."},
      {"ABOUT TIME YOU TOLD ME", ""},
  };
  for (const auto& c : cases) {
    Press& p = start(c.sentence);
    EXPECT_EQ(tellMeRules(p), Next::goOn) << c.sentence;
    EXPECT_EQ(p.reply, c.reply) << c.sentence;
  }
}

TEST_F(TellMeRulesTest, TellMeSomethingHandsOverToAnInitiativeRemark) {
  for (const char* sentence : {"TELL ME SOMETHING", "TELL ME SOMETHING ELSE."}) {
    Press& p = start(sentence, "@SAID BEFORE");
    // Emptied here so that text found afterwards must come from this call.
    state.set(Slot::passReply, "");
    EXPECT_EQ(tellMeRules(p), Next::toLookup) << sentence;
    EXPECT_FALSE(state.text(Slot::passReply).empty());
    // Both must hold the same text, so anything left in only one of them fails here.
    EXPECT_EQ(p.reply, state.text(Slot::passReply)) << sentence;
    EXPECT_TRUE(trace.hasFired("tell-me TELL ME SOMETHING"));
  }
}

}  // namespace
}  // namespace zax
