// The answers to the persona's questions: question codes and topic keys.

#include "engine/FollowUps.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace zax {
namespace {

// Answer words are matched as parts of words. KNOW holds NO, so "I KNOW" is a no to code 1, and
// LOOK holds OK, so "LOOK AT THAT" is a yes to code 3. "NOT SURE" holds both NO and SURE and gets
// the "NOT BOTH" reply.
TEST(AnswerPendingQuestion, YesAndNoWordsAnywhereInTheSentenceAnswerTheCode) {
  struct Case {
    int code;
    const char* sentence;
    const char* reply;
    const char* nextCode;
  };
  // A nextCode of -1 means that no question is left waiting. Otherwise the reply is itself a
  // question with its own rows: YES to code 4 stores 7, and NO to code 7 then gives the reply
  // about this kind of day.
  const Case cases[] = {
      {1, "YES", "@I'M SO HAPPY THAT YOU KNOW WHAT YOU SAY!", "-1"},
      {1, "I KNOW", "@IT MUST BE HORRIBLE NOT KNOWING WAHT YOUR SAYING!", "-1"},
      {3, "LOOK AT THAT", "@OK THEN, TALK.", "-1"},
      {6, "YEARS AGO", "@I'M HAPPY YOU'RE NICE!  I'M NICE ALSO!", "-1"},
      {6, "NOT SURE", "@JUST ANSWER YES OR NO, NOT BOTH!", "-1"},
      {6, "MAYBE YES", "@JUST ANSWER YES OR NO!", "-1"},
      {14, "MAYBE", "@JUST ANSWER YES OR NO!", "-1"},
      {4, "NO", "@THEN WHY DID YOU LIE TO ME?", "-1"},
      // Three YES answers ask the next question.
      {4, "YES", "@DO YOU LIKE IT BEING THIS KIND OF DAY?", "7"},
      {5, "SURE", "@DO YOU LIKE YOUR PET?", "8"},
      {12, "YEH", "@DO YOU ENJOY HAVING THIS ABILITY?", "13"},
      {5, "NO", "@DO YOU WANT ONE?", "-1"},
      {7, "NO", "@BUT I THINK I LIKE THIS KIND OF DAY.", "-1"},
      {8, "OK", "@IF I HAD A PET I WOULD LIKE IT ALSO.", "-1"},
      {13, "NO", "@WHY WOULDN'T YOU ENJOY IT?", "-1"},
      // Questions without answers, sentences without answer words, codes
      // without rows: the question ends silently.
      {9, "YES", "", "-1"},
      {11, "NO", "", "-1"},
      {15, "BLUE SKY", "", "-1"},
      {1, "N", "", "-1"},
      {42, "YES", "", "-1"},
      {200, "YES", "@I'LL PICK YOU UP AT 14 59!", "-1"},
      {200, "NO", "@SOB, SOB, FINE.", "-1"},
      {kSumsQuestionCode, "YES", "@I GOT ONE RIGHT!  MAYBE I'M NOT SO BAD AT MATH AFTER ALL.",
       "-1"},
      {kSumsQuestionCode, "NO", "@OOPS.  I TOLD YOU I'M NOT REAL GOOD AT MATH.", "-1"},
  };
  // The reply to code 200 names a time, so the clock is fixed to keep that text the same on every
  // run.
  const FixedClock clock{{2026, 12, 14, 14, 5, 10}};
  for (const auto& c : cases) {
    ConversationState state;
    state.setNumber(Slot::pendingQuestion, c.code);
    // Old text is put in the slot to show that the call overwrites it even when it has no reply,
    // as for code 42.
    state.set(Slot::followUpReply, "@LEFT OVER");
    answerPendingQuestion(state, c.sentence, clock);
    EXPECT_EQ(state.text(Slot::followUpReply), c.reply) << c.code << " " << c.sentence;
    EXPECT_EQ(state.text(Slot::pendingQuestion), c.nextCode) << c.code << " " << c.sentence;
  }
}

// Both functions read yesNoTopic and may write remarkTopic, which a later line then answers. The
// two sides of a key can differ: GOODBOOK leaves WHATBOOK after a yes and nothing after a no.
TEST(TopicAnswers, YesAndNoTopicsAnswerAndMayLeaveARemarkKey) {
  struct Case {
    const char* key;
    bool yes;
    const char* answer;
    const char* remarkKey;
  };
  const Case cases[] = {
      {"GOODBOOK", true, "WHAT BOOK IS THIS", "WHATBOOK"},
      {"GOODBOOK", false, "OH, OKAY, WHAT DO YOU WANT TO TALK ABOUT?", ""},
      {"FRIENDS", true, "GREAT!  I LOVE HAVING FRIENDS!!!!", ""},
      {"FRIENDS", false, "SOB, SOB, WHY DON'T YOU LIKE ME?", "HATE"},
      {"DUMB", true, "I AM VERY SAD TO HEAR THIS.", ""},
      {"GIRLFRIEND", true, "WHO IS THIS WONDERFUL GIRL?", "GIRLFRIEND"},
      {"BOYFRIEND", false, "JUST FIND SOME NICE GUY AND ASK HIM OUT", ""},
      {"LIKE", true, "", ""},
      {"LIKE", false, "", ""},
      {"smart", true, "", ""},  // keys compare exactly
  };
  for (const auto& c : cases) {
    // A fresh state for each row, so a remark key found afterwards was left by this call and not
    // by an earlier row.
    ConversationState state;
    state.yesNoTopic = c.key;
    EXPECT_EQ(c.yes ? answerYesTopic(state) : answerNoTopic(state), c.answer) << c.key;
    EXPECT_EQ(state.remarkTopic, c.remarkKey) << c.key;
  }
}

// The mirror image of the test above: answerRemarkTopic reads remarkTopic, may write yesNoTopic,
// and takes no sentence because the user's words do not matter. Keys can chain through both
// tables: READAGOODBOOK leaves GOODBOOK, and a yes to that leaves WHATBOOK.
TEST(TopicAnswers, RemarkTopicsAnswerWhateverFollowsAndMayLeaveAYesNoKey) {
  struct Case {
    const char* key;
    const char* answer;
    const char* yesNoKey;
  };
  const Case cases[] = {
      {"W", "THAT'S NICE", ""},
      {"READAGOODBOOK", "DID YOU READ ANY GOOD BOOKS LATELY?", "GOODBOOK"},
      {"LIKEYOU", "BUT I LIKE YOU, PLEASE LET'S BE FRIENDS. DO YOU WANT TO BE FRIENDS?", "FRIENDS"},
      {"WORK", "I HOPE IT STARTS WORKING AGAIN. ", ""},
      {"TRIP", "I HOPE YOU HAVE A GOOD TIME.", ""},
      {"BOYFRIEND", "JUST ASK HIM OUT.  WHAT IS SO TOUGH?", ""},
      {"FN", "", ""},
  };
  for (const auto& c : cases) {
    ConversationState state;
    state.remarkTopic = c.key;
    EXPECT_EQ(answerRemarkTopic(state), c.answer) << c.key;
    EXPECT_EQ(state.yesNoTopic, c.yesNoKey) << c.key;
  }
}

// The same answers as the pipeline hands them to the user.
class FollowUpsInPipeline : public test::EngineFixture {};

TEST_F(FollowUpsInPipeline, AQuestionAskedInOneSentenceIsAnsweredByTheNext) {
  state.set(Slot::gender, "F");
  const Outcome outcome = press("HOW ABOUT A DATE. YES");
  EXPECT_EQ(test::lines(outcome),
            "A DATE!!!!  YEA SURE! DO YOU WANT TO GO OUT ON A DATE?|I'LL PICK YOU UP AT 14 59!");
  // After a whole press the slot reads 0, not the -1 that a direct call to answerPendingQuestion
  // leaves. A new question does survive the press, as code 13 does in the next test.
  EXPECT_EQ(state.text(Slot::pendingQuestion), "0");
}

// One YES serves both mechanisms. The remark key is answered first and used up, then code 12 is
// answered and replaced by 13, which waits for the next line.
TEST_F(FollowUpsInPipeline, ARemarkKeyAndAQuestionCodeAnswerTheSameSentence) {
  state.remarkTopic = "MEAN";
  state.setNumber(Slot::pendingQuestion, 12);
  EXPECT_EQ(test::lines(press("YES")),
            "THAT WOULDN'T BE A NICE THING TO DO.|DO YOU ENJOY HAVING THIS ABILITY?");
  EXPECT_EQ(state.text(Slot::pendingQuestion), "13");
  EXPECT_EQ(state.remarkTopic, "");
}

// The yes leaves GIRLFRIEND as a remark key, but the first press does not answer it yet, hence its
// single line. The second press does, although its sentence holds neither a yes nor a no.
TEST_F(FollowUpsInPipeline, AYesTopicCanLeaveARemarkKeyForTheNextLine) {
  state.yesNoTopic = "GIRLFRIEND";
  EXPECT_EQ(test::lines(press("YES SHE IS")), "WHO IS THIS WONDERFUL GIRL?");
  EXPECT_EQ(test::lines(press("SUSAN SMITH")), "JUST ASK HER OUT.  WHAT IS SO TOUGH?");
}

}  // namespace
}  // namespace zax
