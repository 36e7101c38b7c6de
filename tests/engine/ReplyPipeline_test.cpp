#include "engine/ReplyPipeline.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace zax {
namespace {

using test::EngineFixture;

struct RenderCase {
  const char* reply;
  const char* display;  // line breaks as "|"
  const char* spoken;
};

TEST(RenderReply, SegmentMarksBecomeLineBreaksAndCommaJoints) {
  const RenderCase cases[] = {
      {"@@I DON'T LIKE YOU@STOP SWEARING!!!!!", "I DON'T LIKE YOU|STOP SWEARING!!!!!",
       "I DON'T LIKE YOU,STOP SWEARING!!!!!"},
      // No comma after a segment that ends in . ? or !
      {"@@OKAY.@WHY?@NO!@YES", "OKAY.|WHY?|NO!|YES", "OKAY.WHY?NO!YES"},
      // The spoken text loses its end blanks at every joint, but the blank
      // before the mark hides the full stop, so the comma comes all the same.
      {"@@DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. @NEXT",
       "DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. |NEXT",
       "DON'T TALK ABOUT ME. LETS TALK ABOUT YOU.,NEXT"},
      // The segment before the joint ends in a blank, not a full stop: a comma.
      {"@ PLEASE APOLOGIZE TO ME.", "PLEASE APOLOGIZE TO ME.", "PLEASE APOLOGIZE TO ME."},
      // Lower-case texts show in upper case.
      {"@@i like typing in capital letters.", "I LIKE TYPING IN CAPITAL LETTERS.",
       "I LIKE TYPING IN CAPITAL LETTERS."},
      // The first segment's own mark follows the two markers.
      {"@@@HI BOB", "|HI BOB", ",HI BOB"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = renderReply(c.reply);
    EXPECT_EQ(test::lines(outcome), c.display) << c.reply;
    EXPECT_EQ(outcome.spoken, c.spoken) << c.reply;
  }
}

class PipelineTest : public EngineFixture {
 protected:
  std::vector<std::string> sentences() const {
    std::vector<std::string> texts;
    for (const auto& sentence : trace.sentences()) texts.push_back(sentence.text);
    return texts;
  }
  Press makePress() { return Press{state, host, chat, random, clock, engine.config(), knowledge}; }
  KnowledgeLookup knowledge;
};

TEST_F(PipelineTest, InputShorterThanTwoCharactersAsksToTalk) {
  for (const char* input : {"A", " ", ""}) {
    const Outcome outcome = press(input);
    EXPECT_EQ(outcome.display, "TALK TO ME DON'T BE SHY.");
    EXPECT_EQ(outcome.spoken, "");
    EXPECT_FALSE(state.isTalking);
    EXPECT_TRUE(trace.sentences().empty());
  }
  // Two blanks pass the test and run the pipeline on an empty line.
  press("  ");
  EXPECT_EQ(sentences(), std::vector<std::string>{""});
}

TEST_F(PipelineTest, LinesAreCutAtTheFirstFullStopThenExclamationThenQuestionMark) {
  struct Case {
    const char* line;
    std::vector<std::string> sentences;
  };
  const Case cases[] = {
      {"hi. how are you?", {"HI.", " HOW ARE YOU?"}},
      {"WHY? BECAUSE.", {"WHY? BECAUSE."}},
      {"WOW! REALLY? YES", {"WOW!", " REALLY?", " YES"}},
      {"HELLO. OK", {"HELLO.", " OK"}},  // a rest of 3 characters is a sentence
      {"HELLO. K", {"HELLO."}},          // a rest of 2 is dropped
      {"ONE. TWO. THREE.", {"ONE.", " TWO.", " THREE."}},
      // Each cut looks for the marks again from where it stands.
      {"A! B? C. D! E? F", {"A! B? C.", " D!", " E?"}},
      {"ONE! TWO. THREE! FOUR? FIVE?", {"ONE! TWO.", " THREE!", " FOUR?", " FIVE?"}},
      {"  spaced out  ", {"SPACED OUT"}},
  };
  for (const auto& c : cases) {
    press(c.line);
    EXPECT_EQ(sentences(), c.sentences) << c.line;
  }
}

TEST_F(PipelineTest, FinishingGivesFixedTextsForTooLongAndTooShortReplies) {
  Press p = makePress();
  EXPECT_EQ(finishReply(p, "@@" + std::string(308, 'A')), "@@" + std::string(308, 'A'));
  EXPECT_EQ(finishReply(p, "@@" + std::string(309, 'A')),
            "@@AHHHHH!  I'M VERY CONFUSED.@TALK IN PLAIN ENGLISH");
  EXPECT_EQ(finishReply(p, "@@"), "@@THAT'S NICE.");  // not empty by the "nothing said" test
  EXPECT_EQ(finishReply(p, "@@OK"), "@@OK");
}

TEST_F(PipelineTest, NothingSaidAsksForAnInitiativeRemarkWithAChangeOfSubject) {
  Press p = makePress();
  bool requested = false;
  for (const char* empty : {"@", "", "@ "}) {
    state.changeSubjectRequested = false;
    const std::string reply = finishReply(p, empty);
    requested = requested || !state.changeSubjectRequested;  // the remark used the request
    EXPECT_EQ(reply.substr(0, 2), "@@") << empty;
  }
  EXPECT_TRUE(requested);
}

TEST_F(PipelineTest, TheSameTopicForAWholePressIsSometimesNagged) {
  Press p = makePress();
  p.work.topic = p.work.topicAtStart = "WEATHER";
  struct Case {
    std::vector<double> draws;
    const char* appended;
  };
  const Case cases[] = {
      {{3.0 / 14, 0.0}, "@I DON'T REALLY WANT TO TALK ABOUT THIS@I WANT TO TALK ABOUT WEATHER"},
      {{3.0 / 14, 0.5}, "@PLEASE, LET'S CHANGE THE SUBJECT@AGAIN, LET'S TALK ABOUT WEATHER"},
      {{8.0 / 14}, "@IT'S BORING TALKING ABOUT THIS.@I WANT TO TALK ABOUT WEATHER"},
      {{0.0}, ""},
  };
  for (const auto& c : cases) {
    for (double r : c.draws) random.push(r);
    EXPECT_EQ(finishReply(p, "@@FINE"), std::string("@@FINE") + c.appended)
        << "first draw " << c.draws[0];
  }
  // A topic that changed during the press is not nagged.
  p.work.topicAtStart = "FOOD";
  random.push(8.0 / 14);
  EXPECT_EQ(finishReply(p, "@@FINE"), "@@FINE");
}

TEST_F(PipelineTest, WriteBackStoresTheWorkingValues) {
  Press p = makePress();
  p.work.insults = 3;
  p.work.unkindness = 2;
  p.work.gender = "F";
  p.work.topic = "INSULTS";
  finishReply(p, "@@SOMETHING");
  EXPECT_EQ(state.text(Slot::insults), "3");
  EXPECT_EQ(state.text(Slot::unkindness), "2");
  EXPECT_EQ(state.text(Slot::gender), "F");
  EXPECT_EQ(state.text(Slot::favouriteTopic), "INSULTS");
}

TEST_F(PipelineTest, AMoodLimitThatEndsTheProgramWritesNothingBack) {
  state.set(Slot::insults, "2");
  state.set(Slot::hates, "3");
  state.set(Slot::favouriteTopic, "WEATHER");
  std::vector<std::string> before;
  for (int slot = 1; slot <= kSlotCount; ++slot) before.push_back(state.text(slot));

  // The first sentence raises the insults and moves the topic; the second ends.
  const Outcome outcome = press("YOU ARE STUPID. I HATE YOU");
  EXPECT_TRUE(outcome.programEnds);
  EXPECT_EQ(outcome.endMessage,
            "Since you hate me so much I don't want to talk to you, GOOD BYE!  And another thing "
            "I won't Save changes!");
  EXPECT_EQ(outcome.display, "");
  std::vector<std::string> after;
  for (int slot = 1; slot <= kSlotCount; ++slot) after.push_back(state.text(slot));
  EXPECT_EQ(after, before);
  EXPECT_FALSE(state.isTalking);
}

TEST_F(PipelineTest, TopicAnswersComeRemarkFirstThenYesThenNo) {
  struct Case {
    const char* remarkKey;
    const char* yesNoKey;
    const char* line;
    const char* shown;
    const char* remarkKeyAfter;
    const char* yesNoKeyAfter;
  };
  const Case cases[] = {
      // YES is answered first and uses up the key, so the NO finds none.
      {"", "SMART", "YES AND NO", "I AM VERY HAPPY TO HEAR THIS.", "", ""},
      // "NO" is found inside "KNOW".
      {"", "SMART", "I KNOW", "I AM VERY SAD TO HEAR THIS.", "", ""},
      // The remark answer leaves a YES/NO key that the same sentence answers.
      {"READAGOODBOOK", "", "YES", "WHAT BOOK IS THIS", "WHATBOOK", ""},
      // A YES/NO key waits for a sentence that holds YES or NO.
      {"W", "LIKEME", "SUNNY", "THAT'S NICE", "", "LIKEME"},
  };
  for (const auto& c : cases) {
    state.remarkTopic = c.remarkKey;
    state.yesNoTopic = c.yesNoKey;
    // The answer replaces the buffer, so it is the first line; later rules
    // may append lines of their own behind it.
    const std::string shown = test::lines(press(c.line));
    EXPECT_EQ(shown.substr(0, shown.find('|')), c.shown) << c.line;
    EXPECT_EQ(state.remarkTopic, c.remarkKeyAfter) << c.line;
    EXPECT_EQ(state.yesNoTopic, c.yesNoKeyAfter) << c.line;
  }
}

TEST(StartTalking, ALongReplyLowersTheTalkTicksFromWhereTheyStand) {
  struct Case {
    std::size_t length;
    int ticksBefore;
    int ticksAfter;
  };
  const Case cases[] = {{35, 0, 0}, {36, 0, -1}, {42, 0, -2}, {40, 3, 2}, {120, 0, -15}};
  for (const auto& c : cases) {
    ConversationState state;
    state.talkTicks = c.ticksBefore;
    startTalking(state, c.length);
    EXPECT_TRUE(state.isTalking) << c.length;
    EXPECT_EQ(state.talkTicks, c.ticksAfter) << c.length;
  }
}

}  // namespace
}  // namespace zax
