// The feelings rules: both columns, the counted words and the new topic.

#include <gtest/gtest.h>

#include "engine/MoodRules.h"
#include "support/PressFixture.h"

namespace zax {
namespace {

using FeelingsRules = test::PressFixture;

TEST_F(FeelingsRules, EveryFeelingWordFoundIsAnsweredAndCounted) {
  struct Case {
    const char* sentence;
    const char* appended;
    long counted;
    const char* remarkKey;
  };
  const Case cases[] = {
      {"I AM NOT HAPPY", "@THAT'S TOO BAD.  BE HAPPY.", 1, ""},
      {"I'M SAD", "@WHY?  WHAT'S THE MATTER?", 1, "FEEL"},
      {"I'M NOT SAD", "@THAT'S GOOD.", 1, ""},
      {"I FEEL NO BETTER AT ALL, NOT ONE BIT", "@WHAT WILL MAKE YOU BETTER?", 1, "FEEL"},
      // "MAD" is found inside "MADE".
      {"I AM MADE OF STONE", "@WHY?  WHAT MAKES YOU SO MAD?", 1, "FEEL"},
      // Every word counts, in the table's order, not the sentence's.
      {"I'M SICK AND HAPPY", "@THAT'S GOOD@THAT MAKES ME SAD. I HOPE YOU GET BETTER.", 2, ""},
      {"I'M EXITED", "@WHY ARE YOU SO EXITED", 1, ""},
      {"I AM FINE", "", 0, ""},
      {"HAPPY DAYS", "", 0, ""},  // nobody said "I'M", "I AM" or "I FEEL"
  };
  for (const auto& c : cases) {
    p.work.feelingsShared = 0;
    state.remarkTopic.clear();
    EXPECT_EQ(say(feelingsRules, c.sentence), std::string("@") + c.appended) << c.sentence;
    EXPECT_EQ(p.work.feelingsShared, c.counted) << c.sentence;
    EXPECT_EQ(state.remarkTopic, c.remarkKey) << c.sentence;
  }
}

TEST_F(FeelingsRules, APlainFeelingMayMoveToAnotherTopic) {
  struct Case {
    double r;  // int(r x 4) + 1
    const char* topic;
  };
  const Case cases[] = {
      {0.0, "YOU"},
      {0.2, "YOU"},  // int(0.8) is 0: the draw is cut, not rounded
      {0.25, "YOUR FEELINGS"},
      {0.5, "UHH.  SOMETHING ELSE."},
      {0.75, "PETS"},
  };
  for (const auto& c : cases) {
    p.work.topic = "PETS";
    random.push(c.r);
    say(feelingsRules, "I AM HAPPY");
    EXPECT_EQ(p.work.topic, c.topic) << c.r;
  }
}

TEST_F(FeelingsRules, ANegatedFeelingKeepsTheTopicAndDrawsNothing) {
  p.work.topic = "PETS";
  random.push(0.5);
  say(feelingsRules, "I AM NOT HAPPY");
  say(feelingsRules, "I AM FINE");
  EXPECT_EQ(p.work.topic, "PETS");
  EXPECT_EQ(random.next(), 0.5);  // still waiting to be drawn
}

}  // namespace
}  // namespace zax
