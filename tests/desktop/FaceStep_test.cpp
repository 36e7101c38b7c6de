#include "desktop/FaceStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptedRandom.h"

namespace zax {
namespace {

ConversationState stateWith(std::initializer_list<std::pair<Slot, long>> counters) {
  ConversationState state;
  for (const auto& [slot, value] : counters) state.setNumber(slot, value);
  return state;
}

TEST(MouthBendTest, TheMoodCountersBendTheMouth) {
  struct Row {
    const char* name;
    ConversationState state;
    double bend;
  };
  const Row rows[] = {
      {"all counters 0: a mild smile", stateWith({}), 0},
      {"insults 2 and swears 3", stateWith({{Slot::insults, 2}, {Slot::swears, 3}}), 8.125},
      {"loves 10: clamped to a broad smile", stateWith({{Slot::loves, 10}}), -195},
      {"unkindness 10: a slight frown", stateWith({{Slot::unkindness, 10}}), 81.25},
      {"hates 100: clamped frown", stateWith({{Slot::hates, 100}}), 221},
      {"annoyance 5 and confusions 25 count a fifth and a 25th",
       stateWith({{Slot::annoyance, 5}, {Slot::confusions, 25}}), 1.3 * 5 * 0.5},
      {"compliments and feelings weigh once, loves twice",
       stateWith({{Slot::compliments, 1}, {Slot::feelingsShared, 1}}), 1.3 * 5 * -4},
      // Each counter alone, so that each weight shows.
      {"insults 1", stateWith({{Slot::insults, 1}}), 1.3 * 5 * 0.25},
      {"swears 1", stateWith({{Slot::swears, 1}}), 1.3 * 5 * 0.25},
      {"unkindness 1", stateWith({{Slot::unkindness, 1}}), 1.3 * 5 * 1.25},
      {"annoyance 5", stateWith({{Slot::annoyance, 5}}), 1.3 * 5 * 0.25},
      {"confusions 25", stateWith({{Slot::confusions, 25}}), 1.3 * 5 * 0.25},
      {"hates 1: twice an insult", stateWith({{Slot::hates, 1}}), 3.25},
      {"compliments 1", stateWith({{Slot::compliments, 1}}), 1.3 * 5 * -2},
      {"loves 1: twice a compliment", stateWith({{Slot::loves, 1}}), 1.3 * 5 * -4},
      {"feelings shared 1", stateWith({{Slot::feelingsShared, 1}}), 1.3 * 5 * -2},
  };
  for (const auto& row : rows) EXPECT_DOUBLE_EQ(mouthBend(row.state), row.bend) << row.name;
}

// Runs ticks until the talk has ended; the pictures or oval heights seen.
struct TalkRun {
  std::vector<FacePicture> pictures;
  std::vector<double> ovalHeights;
  std::vector<int> intervals;
};

TalkRun talk(FaceAnimation& face, ConversationState& state, const FaceMode& mode,
             ScriptedRandom& random) {
  TalkRun run;
  state.isTalking = true;
  for (int guard = 0; state.isTalking && guard < 100; ++guard) {
    animateFace(face, state, mode, random);
    run.pictures.push_back(face.drawing.picture);
    run.ovalHeights.push_back(face.drawing.oval.height);
    run.intervals.push_back(face.intervalMs);
  }
  return run;
}

TEST(LensFaceTest, AShortTalkGlowsUpThroughTheFiveFramesThenRestsTwoSeconds) {
  FaceAnimation face;
  ConversationState state;
  ScriptedRandom random;
  const TalkRun run = talk(face, state, {true, 0}, random);
  using enum FacePicture;
  EXPECT_EQ(run.pictures, (std::vector<FacePicture>{lens1, lens2, lens3, lens4, lens5}));
  EXPECT_EQ(run.intervals, (std::vector<int>{250, 250, 250, 250, 2000}));
  EXPECT_EQ(face.frameStep, 0);
  EXPECT_EQ(state.talkTicks, 0);
}

TEST(LensFaceTest, ALongTalkAlternatesFramesFourAndFive) {
  FaceAnimation face;
  ConversationState state;
  state.talkTicks = -3;  // a long reply talks three ticks longer
  ScriptedRandom random;
  const TalkRun run = talk(face, state, {true, 0}, random);
  using enum FacePicture;
  EXPECT_EQ(run.pictures,
            (std::vector<FacePicture>{lens1, lens2, lens3, lens4, lens5, lens4, lens5, lens4}));
}

TEST(LensFaceTest, IdleTicksFlickerBetweenTheSmallGlowsWithoutChangingTheInterval) {
  struct Row {
    double draw;  // r = round(5 x draw)
    FacePicture shown;
  };
  using enum FacePicture;
  const Row rows[] = {{0.05, lens5}, {0.1, lens5},  {0.15, lens1}, {0.5, lens1},
                      {0.65, lens1}, {0.75, lens2}, {0.99, lens2}};
  for (const auto& row : rows) {
    FaceAnimation face;
    face.drawing.picture = lens5;  // what the last talk left
    face.intervalMs = 2000;
    ConversationState state;
    ScriptedRandom random{row.draw};
    animateFace(face, state, {true, 0}, random);
    EXPECT_EQ(face.drawing.picture, row.shown) << "draw " << row.draw;
    EXPECT_EQ(face.intervalMs, 2000) << "draw " << row.draw;
  }
}

TEST(DrawnFaceTest, AShortTalkRunsFiveOvalCyclesThenBlinksWithItsMouthBack) {
  FaceAnimation face;
  ConversationState state;
  ScriptedRandom random;
  const FaceMode drawn{false, 0};

  // The first talk starts from the oval's design height, which closes a cycle.
  const TalkRun first = talk(face, state, drawn, random);
  EXPECT_EQ(first.ovalHeights.size(), 13u);
  EXPECT_EQ(first.ovalHeights.front(), 50);
  EXPECT_EQ(first.ovalHeights[1], 120);
  EXPECT_EQ(first.ovalHeights[2], 190);

  const TalkRun second = talk(face, state, drawn, random);
  EXPECT_EQ(second.ovalHeights.size(), 15u);
  EXPECT_EQ(face.drawing.oval.top, 1100);
  EXPECT_FALSE(face.drawing.oval.visible);
  // The talk's last tick ran again as an idle one: a blink, mouth lines drawn.
  EXPECT_EQ(state.text(Slot::eyePhase), "3");
  EXPECT_EQ(face.intervalMs, 199);
  ASSERT_EQ(face.drawing.strokes.size(), 3u + 3u);  // eyes, nose; three mouth lines
  EXPECT_EQ(face.drawing.strokes.back().color, paletteRgb(kLightRed));
}

TEST(DrawnFaceTest, EyesBlinkEveryOtherIdleTickAndStayOpenWhileTalking) {
  struct Row {
    const char* name;
    bool talking;
    std::string phaseBefore;
    std::string phaseAfter;
    int interval;
    std::size_t strokes;  // eyes and nose, pupils unless blinking, mouth lines unless talking
  };
  const Row rows[] = {
      {"idle, open -> blink", false, "0", "3", 199, 3 + 3},
      {"idle, blink -> open", false, "3", "0", 2249, 5 + 3},
      {"talking from open", true, "0", "0", 80, 5},
      {"talking from a blink", true, "3", "0", 80, 5},
  };
  for (const auto& row : rows) {
    FaceAnimation face;
    face.drawing.oval.height = 120;  // mid-cycle, so the talk goes on
    ConversationState state;
    state.set(Slot::eyePhase, row.phaseBefore);
    state.isTalking = row.talking;
    ScriptedRandom random;
    animateFace(face, state, {false, 0}, random);
    EXPECT_EQ(state.text(Slot::eyePhase), row.phaseAfter) << row.name;
    EXPECT_EQ(face.intervalMs, row.interval) << row.name;
    EXPECT_EQ(face.drawing.strokes.size(), row.strokes) << row.name;
  }
}

TEST(DrawnFaceTest, TheEyesLookAsideAndThePupilsFollowFarGlances) {
  struct Row {
    double lookDraw;  // lookOffset = round(100 x draw)
    double signDraw;  // round(draw) = 0 turns the sign
    double leftEyeX;
    double leftPupilX;
  };
  const Row rows[] = {
      {0.3, 0.9, 655, 655},  // 30 to the right
      {0.3, 0.1, 595, 595},  // 30 to the left
      {0.8, 0.9, 705, 730},  // beyond 50: the pupils shift 25 further
      {0.8, 0.5, 545, 520},  // a half rounds to 0 and turns the sign
  };
  for (const auto& row : rows) {
    FaceAnimation face;
    ConversationState state;
    state.set(Slot::eyePhase, "3");  // the next phase is open
    ScriptedRandom random{row.lookDraw, row.signDraw};
    animateFace(face, state, {false, 0}, random);
    const Strokes& strokes = face.drawing.strokes;
    ASSERT_GE(strokes.size(), 4u);
    EXPECT_EQ(strokes[0].from, (Point{row.leftEyeX, 550})) << row.lookDraw;
    EXPECT_EQ(strokes[0].radius, 40);
    EXPECT_EQ(strokes[3].from, (Point{row.leftPupilX, 550})) << row.lookDraw;
    EXPECT_EQ(strokes[3].radius, 0);
  }
}

TEST(DrawnFaceTest, TheMouthCornersBendWithTheMood) {
  FaceAnimation face;
  ConversationState state = stateWith({{Slot::unkindness, 10}});
  ScriptedRandom random{0.0, 0.9};  // looking straight ahead
  animateFace(face, state, {false, 0}, random);
  const Strokes& strokes = face.drawing.strokes;
  ASSERT_EQ(strokes.size(), 6u);
  EXPECT_EQ(strokes[3].from, (Point{625, 1130 + 81.25}));
  EXPECT_EQ(strokes[3].to, (Point{802.5, 1200}));
  EXPECT_EQ(strokes[5].to, (Point{1335.5, 1130 + 81.25}));
}

TEST(FaceIntervalTest, TalkingSpeedShortensTheStepsDownToTheTimersFloor) {
  struct Row {
    TalkingSpeed speed;
    int lensMs;
    int ovalMs;
    int lensTimerMs;
    int ovalTimerMs;
  };
  const Row rows[] = {
      {TalkingSpeed::fast, 174, 4, 174, 55},
      {TalkingSpeed::normal, 250, 80, 250, 80},
      {TalkingSpeed::slow, 325, 155, 325, 155},
  };
  for (const auto& row : rows) {
    const int speed = talkingSpeedValue(row.speed);
    FaceAnimation lens;
    FaceAnimation drawn;
    drawn.drawing.oval.height = 120;
    ConversationState lensState;
    ConversationState drawnState;
    lensState.isTalking = drawnState.isTalking = true;
    ScriptedRandom random;
    animateFace(lens, lensState, {true, speed}, random);
    animateFace(drawn, drawnState, {false, speed}, random);
    EXPECT_EQ(lens.intervalMs, row.lensMs) << speedWord(row.speed);
    EXPECT_EQ(drawn.intervalMs, row.ovalMs) << speedWord(row.speed);
    EXPECT_EQ(faceTimerInterval(lens.intervalMs), row.lensTimerMs) << speedWord(row.speed);
    EXPECT_EQ(faceTimerInterval(drawn.intervalMs), row.ovalTimerMs) << speedWord(row.speed);
  }
  EXPECT_EQ(faceTimerInterval(FaceAnimation{}.intervalMs), 55);  // a new window's 1 ms
}

// The voice that says the reply, as the speech program tells it, holds the
// talk while it is heard and ends it at the tick after it ended.
TEST(VoiceFollowingTest, TheVoiceHoldsAndEndsTheTalk) {
  using enum Voice;
  using enum FacePicture;
  struct Row {
    const char* name;
    bool lens;
    bool talking;
    int talkTicks;
    double ovalHeight;  // drawn face: the oval before the tick
    VoiceCue cue;
    bool talkingAfter;
    double ovalHeightAfter;    // drawn face
    FacePicture pictureAfter;  // lens
    int intervalAfter;
  };
  // clang-format off
  const Row rows[] = {
      {"drawn, unknown voice: the count's last close ends the talk", false, true, 4, 190,
       {unknown}, false, 50, computer, 199},
      {"drawn, voice speaking: the count's last close goes on talking", false, true, 4, 190,
       {speaking}, true, 50, computer, 80},
      {"drawn, voice speaking after the count ran out: talks again", false, false, 0, 50,
       {speaking}, true, 120, computer, 80},
      {"drawn, voice ended mid-count: mouth lines and the closing blink", false, true, -10, 50,
       {ended}, false, 50, computer, 199},
      {"drawn, voice ended while resting: an idle tick as ever", false, false, 0, 50, {ended},
       false, 50, computer, 199},
      {"drawn, a word begins on a half-open oval: it closes", false, true, 0, 120,
       {speaking, true}, true, 50, computer, 80},
      {"drawn, a word begins on a closed oval: it opens", false, true, 0, 50, {speaking, true},
       true, 120, computer, 80},
      {"lens, unknown voice: the fifth frame ends the talk", true, true, 4, 0, {unknown}, false, 0,
       lens5, 2000},
      {"lens, voice speaking: the frames go on past the count", true, true, 4, 0, {speaking},
       true, 0, lens5, 250},
      {"lens, voice ended mid-count: rests at once on the small glow", true, true, -10, 0,
       {ended}, false, 0, lens1, 2000},
  };
  // clang-format on
  for (const auto& row : rows) {
    FaceAnimation face;
    face.drawing.oval.height = row.ovalHeight;
    if (row.lens) face.frameStep = 4;
    ConversationState state;
    state.isTalking = row.talking;
    state.talkTicks = row.talkTicks;
    ScriptedRandom random{0.05};  // an idle lens tick keeps its picture
    animateFace(face, state, {row.lens, 0}, random, row.cue);
    EXPECT_EQ(state.isTalking, row.talkingAfter) << row.name;
    EXPECT_EQ(face.intervalMs, row.intervalAfter) << row.name;
    if (row.lens) {
      EXPECT_EQ(face.drawing.picture, row.pictureAfter) << row.name;
      continue;
    }
    EXPECT_EQ(face.drawing.oval.visible, row.talkingAfter) << row.name;
    EXPECT_EQ(face.drawing.oval.height, row.ovalHeightAfter) << row.name;
    // At rest the mouth lines are drawn in light red; talking, the oval.
    const bool mouthLines = face.drawing.strokes.back().color == paletteRgb(kLightRed);
    EXPECT_EQ(mouthLines, !row.talkingAfter) << row.name;
  }
}

// A whole reply: the voice is heard four times as long as the count would
// talk, and the mouth moves through all of it and rests at the tick after.
TEST(VoiceFollowingTest, TheMouthMovesAsLongAsTheVoiceAndNoLonger) {
  FaceAnimation face;
  ConversationState state;
  ScriptedRandom random;
  state.isTalking = true;
  int ticksTalked = 0;
  for (int tick = 0; tick < 60; ++tick) {
    animateFace(face, state, {false, 0}, random, {Voice::speaking, tick % 3 == 0});
    ticksTalked += face.drawing.oval.visible ? 1 : 0;
  }
  EXPECT_EQ(ticksTalked, 60);
  animateFace(face, state, {false, 0}, random, {Voice::ended});
  EXPECT_FALSE(state.isTalking);
  EXPECT_FALSE(face.drawing.oval.visible);
  EXPECT_EQ(state.talkTicks, 0);
  EXPECT_EQ(state.text(Slot::eyePhase), "3");  // the blink that ends a talk
}

TEST(FacePictureTest, ANewPictureTakesTheDrawingWithIt) {
  FaceAnimation face;
  ConversationState state;
  ScriptedRandom random;
  animateFace(face, state, {false, 0}, random);
  ASSERT_FALSE(face.drawing.strokes.empty());
  setFacePicture(face, FacePicture::none);
  EXPECT_TRUE(face.drawing.strokes.empty());
  EXPECT_EQ(face.drawing.picture, FacePicture::none);
}

}  // namespace
}  // namespace zax
