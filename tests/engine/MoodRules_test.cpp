// The swearing check, the apology and date rules, and the angry outburst.

#include "engine/MoodRules.h"

#include <gtest/gtest.h>

#include "support/PressFixture.h"

namespace zax {
namespace {

using MoodRules = test::PressFixture;

constexpr const char* kThreat =
    "@I'M GOING TO DELETE EVERYTHING ON YOUR COMPUTER, EXECPT ME, IF YOU DON'T STOP SWEARING "
    "AT ME.";

// The line is chosen by the count before the sentence. say() hands back the whole reply buffer,
// which starts as "@" unless a third argument is given, hence the "@" put before each expected
// text.
TEST_F(MoodRules, SwearingClimbsItsLadderOncePerSentence) {
  struct Case {
    long before;
    const char* appended;
  };
  const Case cases[] = {
      {0, "@PLEASE DON'T SWEAR"},
      {1, "@STOP SWEARING!!!!!"},
      {2, "@I DON'T LIKE YOU"},
      {3, "@YOU'RE GOING TO FORCE ME TO SWEAR BACK AT YOU."},
  };
  for (const auto& c : cases) {
    p.work.swears = c.before;
    // Two swear words in one sentence count once.
    EXPECT_EQ(say(swearingCheck, "WHAT THE SHIT, YOU BASTARD"), std::string("@") + c.appended)
        << c.before;
    EXPECT_EQ(p.work.swears, c.before + 1) << c.before;
  }
  // With no swear word in the sentence, neither the reply nor the count may move, even at the top
  // of the ladder.
  p.work.swears = 3;
  EXPECT_EQ(say(swearingCheck, "WHAT THE HECK"), "@");
  EXPECT_EQ(p.work.swears, 3);
}

TEST_F(MoodRules, EverySwearWordTriggersTheCheck) {
  for (const char* word : {"FUCK", "SHIT", "BITCH", "ASSHOLE", "BASTARD"}) {
    // Without the reset the second word would meet a count of 1 and get the next line of the
    // ladder.
    p.work.swears = 0;
    EXPECT_EQ(say(swearingCheck, std::string("OH ") + word + "!"), "@@PLEASE DON'T SWEAR") << word;
    EXPECT_EQ(p.work.swears, 1) << word;
  }
}

// A count of 4 before the sentence is past the ladder, so a draw picks the line: r = 0.25 gives k
// = 1, 0.5 gives 2 and 0.99 (3.96) gives 4. The k = 1 line is left out for an empty gender, while
// k = 4 then falls to the BASTARD wording.
TEST_F(MoodRules, PastFourSwearsThePersonaSwearsBackByTheDrawAndTheGender) {
  struct Case {
    double r;  // k = round(r x 4)
    const char* gender;
    std::string appended;
  };
  const Case cases[] = {
      {0.0, "M", "@GO TO HELL."},
      {0.0, "", "@GO TO HELL."},
      {0.25, "F", "@STOP BARKING AT ME YOU DAMN BITCH."},
      {0.5, "M", "@GO TO HELL YOU SON OF A BITCH."},
      {0.5, "f", "@STOP BARKING AT ME YOU DAMN BITCH."},  // this row upper-cases the gender
      {0.25, "", ""},
      {0.75, "F", kThreat},
      {0.99, "F", "@SHUT THE HELL UP YOU DAMN BITCH."},
      {0.99, "M", "@SHUT THE HELL UP YOU DAMN BASTARD"},
      {0.99, "", "@SHUT THE HELL UP YOU DAMN BASTARD"},
  };
  for (const auto& c : cases) {
    p.work.swears = 4;
    p.work.gender = c.gender;
    random.push(c.r);
    // The reseed count runs on from case to case, so it is read first to show that each call
    // reseeds exactly once.
    const int reseeds = random.reseeds;
    EXPECT_EQ(say(swearingCheck, "FUCK"), "@" + c.appended) << c.r << " " << c.gender;
    EXPECT_EQ(random.reseeds, reseeds + 1) << c.r << " " << c.gender;
  }
}

// The box belongs to the step from 16 to 17 alone. Both there and at 18 the text already in the
// buffer is thrown away: first a bare "@" is left, then the demand for an apology.
TEST_F(MoodRules, TheSeventeenthSwearIsIgnoredAndLaterOnesAskForAnApology) {
  p.work.swears = 16;
  random.push(0.0);
  EXPECT_EQ(say(swearingCheck, "SHIT", "@@SOMETHING SAID"), "@");
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"I'M JUST GOING TO IGNORE YOU NOW."});
  EXPECT_FALSE(p.programEnds);

  EXPECT_EQ(say(swearingCheck, "SHIT", "@@SOMETHING SAID"), "@ PLEASE APOLOGIZE TO ME.");
  EXPECT_EQ(p.work.swears, 18);

  // A count that is already past 17 never meets the box again.
  host.messages.clear();
  p.work.swears = 30;
  say(swearingCheck, "SHIT");
  EXPECT_TRUE(host.messages.empty());
}

// Only counts above 1 go down, so swears falls from 3 to 2 and hates from 2 to 1, while 1 and 0
// stay.
TEST_F(MoodRules, AnApologyForgivesOneStepOfEveryGrudgeAboveOne) {
  p.work.swears = 3;
  p.work.insults = 1;
  p.work.hates = 2;
  p.work.unkindness = 0;
  EXPECT_EQ(say(apologyRule, "I'M SORRY"), "@@OKAY, IT DOESN'T MATTER.");
  EXPECT_EQ(p.work.swears, 2);
  EXPECT_EQ(p.work.insults, 1);
  EXPECT_EQ(p.work.hates, 1);
  EXPECT_EQ(p.work.unkindness, 0);

  EXPECT_EQ(say(apologyRule, "I AM SORRY"), "@@OKAY, IT DOESN'T MATTER.");
  for (const char* notAnApology : {"I'M SORRY TO HEAR THAT", "SORRY", "SO SORRY"}) {
    EXPECT_EQ(say(apologyRule, notAnApology), "@") << notAnApology;
  }
  EXPECT_EQ(p.work.swears, 1);
}

TEST_F(MoodRules, ADateIsRefusedByABoyAndAcceptedWithAQuestionForAGirl) {
  EXPECT_EQ(say(dateRule, "HOW ABOUT A DATE"), "@@UHH, NO, NEVER.");
  EXPECT_EQ(say(dateRule, "A DATE"), "@");

  p.work.gender = "F";
  EXPECT_EQ(say(dateRule, "DO YOU WANT TO GO OUT"),
            "@@A DATE!!!!  YEA SURE! DO YOU WANT TO GO OUT ON A DATE?");
  // The rule itself stores the pending question in the conversation state; no finishing step is
  // run here.
  EXPECT_EQ(state.text(Slot::pendingQuestion), "200");

  p.work.gender = "";
  EXPECT_EQ(say(dateRule, "HOW ABOUT A DATE"), "@");
}

// The first draw picks the line: 0.34 x 3 = 1.02 gives k = 1, STUPID or DUMB, and the second draw
// decides between the two.
TEST_F(MoodRules, AnOutburstDrawsItsLineAndThenItsEnding) {
  struct Case {
    double k;  // round(r x 3)
    double j;
    const char* appended;
  };
  const Case cases[] = {
      {0.0, 0.0, "@YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE CRAP"},
      {0.0, 0.99, "@YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE POOP"},
      {0.34, 0.34, "@YOU ARE VERY STUPID"},
      {0.5, 0.2, "@I HOPE YOU GO TO HELL."},  // 1.5 rounds to the even 2
      {0.34, 0.5, "@YOU ARE DUMB"},
      {0.67, 0.67, "@I HOPE YOU SHUTUP."},
      {0.99, 0.0, "@I HATE YOU."},
      {0.99, 0.34, "@I DON'T LIKE YOU."},
      {0.99, 0.67, "@I HATE YOU."},
      {0.99, 0.99, "@I DON'T LIKE YOU."},
  };
  for (const auto& c : cases) {
    random.push(c.k);
    random.push(c.j);
    p.work.outbursts = 0;
    EXPECT_EQ(say(angryOutburst, "ANYTHING", ""), c.appended) << c.k << " " << c.j;
    EXPECT_EQ(p.work.outbursts, 1) << c.k << " " << c.j;
  }
}

// The count goes from 33 to 34 without effect, then to 35. That last call leaves the reply as it
// was and only sets the end flag and message on the press.
TEST_F(MoodRules, TheThirtyFifthOutburstOfAPressEndsTheProgram) {
  p.work.outbursts = 33;
  say(angryOutburst, "ANYTHING");
  EXPECT_FALSE(p.programEnds);
  EXPECT_EQ(say(angryOutburst, "ANYTHING", "@@SO FAR"), "@@SO FAR");
  EXPECT_TRUE(p.programEnds);
  EXPECT_EQ(p.endMessage, "you make me so mad.  I'm leaving, and I'm not saving changes either!");
}

}  // namespace
}  // namespace zax
