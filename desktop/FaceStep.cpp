#include "desktop/FaceStep.h"

#include <algorithm>

#include "base/Text.h"

namespace zax {
namespace {

// The talk ends when talkTicks has counted up to this.
constexpr int kTalkEnd = 5;
// The interval after a talk, until the face sets another.
constexpr int kAfterTalkMs = 2000;

constexpr int kLensTalkMs = 250;
constexpr int kOvalStepMs = 80;
constexpr int kDrawnIdleMs = 2249;
constexpr int kBlinkMs = 199;

// The drawn face, in twips of the face picture.
constexpr double kLeftEyeX = 625;
constexpr double kRightEyeX = 1335;
constexpr double kEyeY = 550;
constexpr double kEyeRadius = 40;
constexpr int kEyePen = 6;
constexpr int kNosePen = 5;  // the pupils are drawn with the nose's pen
constexpr int kMouthPen = 4;
constexpr int kBlinkPhase = 3;
// The oval at the start of each opening, hidden.
constexpr TalkingOval kClosedOval{false, 1100, 50};

void endTalk(ConversationState& state, FaceAnimation& face) {
  state.talkTicks = 0;
  state.isTalking = false;
  face.intervalMs = kAfterTalkMs;
}

// After a step's count: while the voice is heard the count holds short of
// its end; when the voice has ended the talk is over whatever the count.
bool talkIsOver(ConversationState& state, const VoiceCue& voice) {
  if (voice.voice == Voice::speaking) state.talkTicks = std::min(state.talkTicks, kTalkEnd - 1);
  return voice.voice == Voice::ended || state.talkTicks >= kTalkEnd;
}

// The lens: five frames up while talking, then 4 and 5 in turn; idle, a
// random flicker between the two small glows.
void animateLens(FaceAnimation& face, ConversationState& state, const FaceMode& mode,
                 Random& random, const VoiceCue& voice) {
  if (state.isTalking && voice.voice == Voice::ended) {
    // The glow goes with the voice: the lens rests at once on its small glow.
    endTalk(state, face);
    face.frameStep = 0;
    setFacePicture(face, FacePicture::lens1);
    return;
  }
  if (state.isTalking) {
    face.intervalMs = kLensTalkMs - mode.talkingSpeed;
    ++face.frameStep;
    if (face.frameStep >= 6) face.frameStep = 4;
    setFacePicture(face, lensFrame(face.frameStep));
    ++state.talkTicks;
    if (talkIsOver(state, voice)) {
      endTalk(state, face);
      face.frameStep = 0;
    }
    return;
  }
  const int r = drawRounded(random, 5);
  if (r >= 1 && r <= 3) setFacePicture(face, FacePicture::lens1);
  if (r >= 4) setFacePicture(face, FacePicture::lens2);
}

// 0 -> 3 -> 0 ... while idle (3 is a blink); always 0 while talking.
int nextEyePhase(const ConversationState& state) {
  double phase = static_cast<double>(numberValue(state.text(Slot::eyePhase))) + 1;
  if (state.isTalking) phase = static_cast<double>(roundHalfEven(phase - 0.5));
  if (phase == 1) phase = kBlinkPhase;
  if (phase >= 4) phase = 0;
  return static_cast<int>(phase);
}

// How far the eyes look aside: 0 to 100 twips either way, none while talking.
double drawLookOffset(const ConversationState& state, Random& random) {
  double offset = static_cast<double>(drawRounded(random, 100));
  if (state.isTalking) offset = 0;
  if (drawRounded(random, 1) == 0) offset = -offset;
  return offset;
}

void drawEyesAndNose(Strokes& strokes, double look, int phase) {
  const Rgb white = paletteRgb(kWhite);
  const Rgb black = paletteRgb(kBlack);
  strokes.push_back(circleStroke({kLeftEyeX + look, kEyeY}, kEyeRadius, kEyePen, white));
  strokes.push_back(circleStroke({kRightEyeX + look, kEyeY}, kEyeRadius, kEyePen, white));
  strokes.push_back(lineStroke({980 + look / 2, 900}, {990 + look, 930}, kNosePen, black));
  if (phase == kBlinkPhase) return;
  const double pupilShift = look > 50 ? 25 : look < -50 ? -25 : 0;
  strokes.push_back(circleStroke({kLeftEyeX + look + pupilShift, kEyeY}, 0, kNosePen, black));
  strokes.push_back(circleStroke({kRightEyeX + look + pupilShift, kEyeY}, 0, kNosePen, black));
}

void drawMouthLines(Strokes& strokes, double look, double bend) {
  const Rgb red = paletteRgb(kLightRed);
  const double shift = look / 3;
  const Point corners[] = {{625 + shift, 1130 + bend},
                           {802.5 + shift, 1200},
                           {1157.5 + shift, 1200},
                           {1335.5 + shift, 1130 + bend}};
  for (std::size_t i = 0; i + 1 < std::size(corners); ++i) {
    strokes.push_back(lineStroke(corners[i], corners[i + 1], kMouthPen, red));
  }
}

// The oval opens in two steps and closes in one; each close counts a tick.
// A word that begins to be heard closes an open oval, so that it opens
// again with the word.
void stepOval(TalkingOval& oval, ConversationState& state, bool wordBegan) {
  const bool opening = oval.height == kClosedOval.height || (oval.height == 120 && !wordBegan);
  if (opening) {
    oval.height += 70;
    oval.top -= 20;
    return;
  }
  oval.height = kClosedOval.height;
  oval.top = kClosedOval.top;
  ++state.talkTicks;
}

// One tick of the drawn face; true when a talk has just ended and the tick
// must run again at once as an idle tick.
bool drawFaceOnce(FaceAnimation& face, ConversationState& state, const FaceMode& mode,
                  Random& random, const VoiceCue& voice) {
  random.reseed();
  const int phase = nextEyePhase(state);
  state.set(Slot::eyePhase, numberText(phase));
  face.intervalMs = kDrawnIdleMs;
  face.drawing.strokes.clear();
  const double look = drawLookOffset(state, random);
  drawEyesAndNose(face.drawing.strokes, look, phase);
  if (phase == kBlinkPhase) face.intervalMs = kBlinkMs;
  if (!state.isTalking) {
    drawMouthLines(face.drawing.strokes, look, mouthBend(state));
    return false;
  }
  face.drawing.oval.visible = true;
  face.intervalMs = kOvalStepMs - mode.talkingSpeed;
  stepOval(face.drawing.oval, state, voice.wordBegan);
  if (!talkIsOver(state, voice)) return false;
  endTalk(state, face);
  // Hidden closed, as the count leaves it, also when the voice ended mid-cycle.
  face.drawing.oval = kClosedOval;
  return true;
}

}  // namespace

FacePicture lensFrame(int number) {
  constexpr FacePicture kFrames[] = {FacePicture::lens1, FacePicture::lens2, FacePicture::lens3,
                                     FacePicture::lens4, FacePicture::lens5};
  return kFrames[std::clamp(number, 1, 5) - 1];
}

FacePicture chatFacePicture(FaceStyle face) {
  switch (face) {
    case FaceStyle::computer: return FacePicture::computer;
    case FaceStyle::lens: return FacePicture::lens1;
    case FaceStyle::drawn: return FacePicture::none;
  }
  return FacePicture::computer;
}

void setFacePicture(FaceAnimation& face, FacePicture picture) {
  face.drawing.picture = picture;
  face.drawing.strokes.clear();
}

void changeFacePicture(FaceAnimation& face, FacePicture picture) {
  setFacePicture(face, picture);
  face.drawing.oval.visible = false;
}

void animateFace(FaceAnimation& face, ConversationState& state, const FaceMode& mode,
                 Random& random, const VoiceCue& voice) {
  // A voice heard after the count ran out talks again.
  if (voice.voice == Voice::speaking) state.isTalking = true;
  if (mode.eyePictureMode) {
    animateLens(face, state, mode, random, voice);
    return;
  }
  while (drawFaceOnce(face, state, mode, random, voice)) {
  }
}

double mouthBend(const ConversationState& state) {
  const auto count = [&state](Slot slot) { return static_cast<double>(state.number(slot)); };
  const double bad =
      (count(Slot::insults) + count(Slot::swears) + 5 * count(Slot::unkindness) +
       count(Slot::annoyance) / 5 + count(Slot::confusions) / 25 + 2 * count(Slot::hates)) /
      4;
  const double good =
      2 * (count(Slot::compliments) + 2 * count(Slot::loves) + count(Slot::feelingsShared));
  const double v = std::clamp(5 * (bad - good), -150.0, 170.0);
  return 1.3 * v;
}

Strokes restingFace() {
  Strokes strokes;
  drawEyesAndNose(strokes, 0, 0);
  drawMouthLines(strokes, 0, 0);
  return strokes;
}

int faceTimerInterval(int intervalMs) { return std::max(intervalMs, kFaceTimerFloorMs); }

}  // namespace zax
