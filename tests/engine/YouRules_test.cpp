// The you-rules: personal questions, insults, compliments, hate and love.

#include <gtest/gtest.h>

#include "engine/MoodRules.h"
#include "support/PressFixture.h"

namespace zax {
namespace {

using YouRules = test::PressFixture;

// A ladder step: the counter before the sentence and what the sentence appends.
struct Step {
  // Value of the counter just before the sentence; a step that counts adds one to it, so 0 stands
  // for the first time.
  long before;
  std::string appended;
};

// Counters 0 to 3 each get a fixed line, 4 and 13 an outburst picked by random draws. At 13 the
// program still goes on.
TEST_F(YouRules, InsultsClimbTheirLadderWithTheInsultWord) {
  const Step steps[] = {
      {0, "@DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES."},
      {1, "@I DON'T LIKE BEING CALLED AN IDIOT"},
      {2, "@I THINK YOU'RE AN IDIOT ALSO."},
      {3, "@I'M GETTING VERY PISSED OFF BECAUSE YOU'RE CALLING ME RUDE NAMES"},
      {4, "@I'M PISSED OFF@YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE CRAP"},
      {13, "@I'M PISSED OFF@YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE CRAP"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE("before " + std::to_string(step.before));
    p.work.insults = step.before;
    // Another topic first, so that INSULTS must have been set by this very sentence.
    p.work.topic = "WEATHER";
    if (step.before >= 4) {
      random.push(0.0);  // the outburst's line and ending
      random.push(0.0);
    }
    // The leading "@" is the reply the press already holds; the step's text comes behind it.
    EXPECT_EQ(say(youRules, "YOU ARE AN IDIOT"), "@" + step.appended) << step.before;
    EXPECT_EQ(p.work.insults, step.before + 1);
    EXPECT_EQ(p.work.topic, "INSULTS");
  }
  EXPECT_FALSE(p.programEnds);
}

TEST_F(YouRules, TheFifteenthInsultEndsTheProgram) {
  // One more than the highest step of the ladder above: 14 before, so this is insult 15.
  p.work.insults = 14;
  say(youRules, "YOU'RE STUPID");
  EXPECT_TRUE(p.programEnds);
  EXPECT_EQ(p.endMessage,
            "You won't STOP insulting ME will YOU?  I'm leaving!  Good bye.  And another thing "
            "I won't save changes!");
}

TEST_F(YouRules, TheInsultWordIsTheLastRowFoundAndADenialIsNotCounted) {
  struct Case {
    const char* sentence;
    const char* appended;
    long insults;
  };
  // A denial gets an answer but leaves the counter at 0, and NOT may stand behind the insult, as
  // in ANNOYING OR NOT. COMPUTERS ARE JUNK counts as an insult to the persona although it has no
  // YOU.
  const Case cases[] = {
      {"YOU ARE NOT STUPID", "@I KNOW I AM NOT STUPID.", 0},
      // IDIOT stands after STUPID in the table, so it wins.
      {"YOU ARE A STUPID IDIOT AREN'NT YOU", "@I KNOW I AM NOT AN IDIOT.", 0},
      {"YOU ARE NOT A COMPUTER", "@I KNOW I AM NOT  A COMPUTER.", 0},
      {"YOU MUST BE ANNOYING OR NOT", "@I KNOW I AM NOT ANNOUYING.", 0},
      {"COMPUTERS ARE JUNK", "@DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES.", 1},
      // The blank belongs to the keyword: no insult glued to another word.
      {"YOU ARE ASTUPIDITY", "", 0},
  };
  for (const auto& c : cases) {
    // The JUNK row raises the counter, so each row starts again from 0.
    p.work.insults = 0;
    EXPECT_EQ(say(youRules, c.sentence), std::string("@") + c.appended) << c.sentence;
    EXPECT_EQ(p.work.insults, c.insults) << c.sentence;
  }
}

TEST_F(YouRules, ComplimentsClimbTheirLadderWithTheUsersName) {
  const Step steps[] = {
      {0, "@THANK YOU, BOB.  I THINK YOU'RE GREAT"},  // GOOD is taken as GREAT
      {1, "@YOU'RE TOO KIND AND GREAT"},
      {2, "@YOU'RE THE KINDEST PERSON I EVER MET"},
      {3, "@THANK YOU, YOU'RE GREAT ALSO"},
      {4, "@YOU DON'T HAVE TO BE SO KIND, BOB"},
      {5, "@YOU DON'T HAVE TO BE SO KIND, BOB"},  // a man is not asked out
  };
  for (const auto& step : steps) {
    SCOPED_TRACE("before " + std::to_string(step.before));
    p.work.compliments = step.before;
    EXPECT_EQ(say(youRules, "YOU ARE GOOD"), "@" + step.appended) << step.before;
    EXPECT_EQ(p.work.compliments, step.before + 1);
    EXPECT_EQ(p.work.topic, "YOU BEING SO NICE");
  }
  EXPECT_EQ(state.text(Slot::pendingQuestion), "-1");
}

TEST_F(YouRules, AWomanWhoKeepsFlatteringIsAskedOutAndOnlySheIsCute) {
  p.userName = "ANN";
  p.work.gender = "F";
  // Five before, so this is the sixth compliment, where a man gets the first line but no
  // invitation.
  p.work.compliments = 5;
  EXPECT_EQ(say(youRules, "YOU'RE CUTE"),
            "@@YOU DON'T HAVE TO BE SO KIND, ANN@DO YOU WANT TO GO OUT WITH ME ON A DATE?");
  EXPECT_EQ(state.text(Slot::pendingQuestion), "200");

  // From a man CUTE is no compliment: the reply stays at the "@" it had and the counter at 0.
  p.work.gender = "M";
  p.work.compliments = 0;
  EXPECT_EQ(say(youRules, "YOU'RE CUTE"), "@");
  EXPECT_EQ(p.work.compliments, 0);
}

// A denied compliment counts as unkindness, not as a compliment, so it climbs another ladder:
// fixed lines at 0 to 3, an outburst at 4, the end of the program at 7.
TEST_F(YouRules, DeniedComplimentsClimbTheUnkindnessLadderWithoutThanks) {
  const Step steps[] = {
      {0, "@I DON'T THINK YOU ARE NICE EITHER"},
      {1, "@YOU ARE RUDE AND NOT NICE EITHER"},
      {2, "@STOP BEING RUDE.  YOU'RE NOT NICE"},
      {3, "@I'M GETING PISSED OFF!"},
      {4, "@YOU ARE UGLY"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE("before " + std::to_string(step.before));
    p.work.unkindness = step.before;
    if (step.before >= 4) {
      random.push(0.34);  // the outburst's line and ending
      random.push(0.99);
    }
    EXPECT_EQ(say(youRules, "YOU ARE NOT NICE"), "@" + step.appended) << step.before;
    EXPECT_EQ(p.work.unkindness, step.before + 1);
    EXPECT_EQ(p.work.compliments, 0);
    EXPECT_EQ(p.work.topic, "RUDE PHRASES");
  }
  p.work.unkindness = 7;
  say(youRules, "YOU ARE NOT NICE");
  EXPECT_TRUE(p.programEnds);
  EXPECT_EQ(p.endMessage, "I'm leaving you rude person!  And I won't save changes! Ha!");
}

// The insult's line leads, but the compliment's topic is the one that remains. Both counters rise.
TEST_F(YouRules, AnInsultAndAComplimentInOneSentenceAreBothAnsweredInsultFirst) {
  EXPECT_EQ(say(youRules, "YOU ARE A GOOD NERD"),
            "@@DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES."
            "@THANK YOU, BOB.  I THINK YOU'RE GREAT");
  EXPECT_EQ(p.work.insults, 1);
  EXPECT_EQ(p.work.compliments, 1);
  EXPECT_EQ(p.work.topic, "YOU BEING SO NICE");
}

TEST_F(YouRules, PersonalQuestionsAnnoyThePersonaStepByStep) {
  // At 4 and 5 a fixed line stands before the outburst; at 9 the outburst is alone.
  const Step steps[] = {
      {0, "@DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. "},
      {1, "@I DON'T WANT TELL YOU."},
      {2, "@ARE YOU?"},
      {3, "@DON'T TALK ABOUT ME AGAIN."},
      {4, "@I'M GETTING PISSED OFF.@I HATE YOU."},
      {5, "@I'M VERY PISSED OFF NOW.  JUST STOP@I HATE YOU."},
      {9, "@I HATE YOU."},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE("before " + std::to_string(step.before));
    p.work.annoyance = step.before;
    // The same two draws pick the same outburst, "@I HATE YOU.", in the hate test.
    if (step.before >= 4) {
      random.push(0.99);  // the outburst's line and ending
      random.push(0.0);
    }
    EXPECT_EQ(say(youRules, "ARE YOU HUNGRY"), "@" + step.appended) << step.before;
    EXPECT_EQ(p.work.annoyance, step.before + 1);
  }
  // No crying message yet: the highest step above is only the tenth question.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(YouRules, TheFifteenthPersonalQuestionMakesItCryAndTheSeventeenthEndsTheProgram) {
  // 14 before makes this question 15, which shows a message but does not end the program.
  p.work.annoyance = 14;
  say(youRules, "ARE YOU OLD");
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{"SOB, WIMPER, CRY, SNORT, SNIFF.  YOU HURT MY FEELINGS"});
  EXPECT_FALSE(p.programEnds);

  // 16 before makes this question 17. The love in the same sentence would raise its counter if the
  // later rules still ran.
  p.work.annoyance = 16;
  say(youRules, "ARE YOU OLD.  I LOVE YOU");
  EXPECT_TRUE(p.programEnds);
  EXPECT_EQ(p.endMessage,
            "CRY, SOB, CRY, SNORT, SNIFF, FART, SNEEZE, CRY.  YOU HURT MY FEELINGS YOU RUDE "
            "PERSON, GOODBYE!");
  EXPECT_EQ(p.work.loves, 0);  // nothing runs after the ending
}

TEST_F(YouRules, GenderQuestionsAndOtherRepliesKeepPersonalQuestionsFromCounting) {
  struct Case {
    const char* sentence;
    const char* replyBefore;
    const char* reply;
    long annoyance;
  };
  // Blanks and "@" alone don't count as an earlier reply, so after "@@" or " " the question is
  // still answered and counted, while "@@THAT'S NICE" silences it. Gender questions are answered
  // but not counted, and two in one sentence get two answers.
  const Case cases[] = {
      {"ARE YOU A GIRL", "@", "@@I AM A BOY", 0},
      {"ARE YOU A MAN OR ARE YOU A WOMAN", "@", "@@I AM A MAN@I AM A MAN", 0},
      {"ARE YOU FEMALE", "@", "@@I'M A MALE", 0},
      {"ARE YOU HUNGRY", "@@THAT'S NICE", "@@THAT'S NICE", 0},
      {"ARE YOU HUNGRY", "@@", "@@@DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. ", 1},
      {" ARE YOU HUNGRY", " ", " @DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. ", 1},
  };
  for (const auto& c : cases) {
    p.work.annoyance = 0;
    EXPECT_EQ(say(youRules, c.sentence, c.replyBefore), c.reply) << c.sentence;
    EXPECT_EQ(p.work.annoyance, c.annoyance) << c.sentence;
  }
}

TEST_F(YouRules, HateClimbsToTheEndOfTheConversation) {
  const Step steps[] = {
      {0, "@SOB"},
      {1, "@SOB. WHY?"},
      {2, "@CRY. WIMPER. SOB. WHY?@I HATE YOU."},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE("before " + std::to_string(step.before));
    p.work.hates = step.before;
    // Cleared each time, or the HATE key from step 1 would hide a missing one at step 2.
    state.remarkTopic.clear();
    if (step.before == 2) {
      random.push(0.99);  // the outburst's line and ending
      random.push(0.0);
    }
    EXPECT_EQ(say(youRules, "I HATE YOU"), "@" + step.appended) << step.before;
    EXPECT_EQ(p.work.topic, "HATRED");
    // The first hate gets only a sob; the remark key comes with the second.
    EXPECT_EQ(state.remarkTopic, step.before == 0 ? "" : "HATE");
  }
  // Three before, so the fourth hate ends the program, far sooner than 15 insults or 17 personal
  // questions.
  p.work.hates = 3;
  say(youRules, "I HATE YOU");
  EXPECT_TRUE(p.programEnds);
  EXPECT_EQ(p.endMessage,
            "Since you hate me so much I don't want to talk to you, GOOD BYE!  And another thing "
            "I won't Save changes!");
}

TEST_F(YouRules, HatingComputersCountsOnlyWhenTheSentenceIsAboutThePersona) {
  // Nothing is added to the "@" and nothing is counted. The next sentence also says MACHINES ARE,
  // and there the hate is taken personally.
  EXPECT_EQ(say(youRules, "I HATE COMPUTERS"), "@");
  EXPECT_EQ(p.work.hates, 0);
  EXPECT_EQ(say(youRules, "MACHINES ARE SLOW AND I HATE MACHINES"), "@@SOB");
  EXPECT_EQ(p.work.hates, 1);
  say(youRules, "COMPUTERS ARE FINE");
  EXPECT_EQ(p.work.topic, "COMPUTERS");
}

TEST_F(YouRules, LoveIsFriendshipForAManAndADateForAWoman) {
  EXPECT_EQ(say(youRules, "I LOVE YOU"), "@@I LIKE YOU AS A FRIEND");
  p.work.gender = "F";
  EXPECT_EQ(say(youRules, "I LOVE YOU"), "@@DO YOU WANT TO GO OUT?");
  EXPECT_EQ(state.text(Slot::pendingQuestion), "200");
  // Both declarations count, whichever answer they got.
  EXPECT_EQ(p.work.loves, 2);
}

}  // namespace
}  // namespace zax
