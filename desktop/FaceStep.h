#pragma once
// The chat window's face, one timer tick at a time: the glowing lens that
// flickers while idle and glows through five frames while the persona talks,
// or the drawn face whose eyes glance and blink, whose mouth curve shows the
// mood, and whose oval mouth opens and closes while it talks.

#include "desktop/Drawing.h"
#include "desktop/FaceSettings.h"
#include "engine/ConversationState.h"
#include "engine/Random.h"

namespace zax {

/// The picture under the face's drawing.
enum class FacePicture { none, computer, lens1, lens2, lens3, lens4, lens5 };

/// The lens frame `number` (1 to 5).
FacePicture lensFrame(int number);

/// The picture under the chat window's face for `face`: the computer, the
/// lens's first frame, or none (the drawn face is drawn on black).
FacePicture chatFacePicture(FaceStyle face);

/// The talking mouth: an oval of fixed left and width whose top and height
/// change with each step.
struct TalkingOval {
  static constexpr double kLeft = 720;
  static constexpr double kWidth = 600;
  bool visible = false;
  double top = 1080;
  double height = 45;  ///< the design height, before the first talk
  friend bool operator==(const TalkingOval&, const TalkingOval&) = default;
};

/// What the face shows: its picture, the drawing on it, and the oval.
struct FaceDrawing {
  FacePicture picture = FacePicture::computer;
  Strokes strokes;
  TalkingOval oval;
  friend bool operator==(const FaceDrawing&, const FaceDrawing&) = default;
};

/// What the face knows, at a tick, of the voice that says the reply.
enum class Voice {
  unknown,   ///< not followed or not heard: the talk runs its counted steps
  speaking,  ///< being heard: the talk goes on, whatever its count
  ended,     ///< has just ended: the talk ends at this tick
};

/// The voice as the face's tick takes it.
struct VoiceCue {
  Voice voice = Voice::unknown;
  bool wordBegan = false;  ///< a word began to be heard since the last tick
};

/// The face's animation as it stands between two ticks.
struct FaceAnimation {
  FaceDrawing drawing;
  int frameStep = 0;   ///< the lens frame counter
  int intervalMs = 1;  ///< the timer's interval as the face sets it
};

/// Shows a new picture under the face; the drawing on the old one goes with it.
void setFacePicture(FaceAnimation& face, FacePicture picture);

/// The face settings put another picture under the face: the drawing and
/// a talking oval left from the old style go with the old picture.
void changeFacePicture(FaceAnimation& face, FacePicture picture);

/// One tick of the face timer in the style `mode` at `speed`. Reads the mood
/// counters and moves the talking flags and the eye phase of `state` on.
/// `voice` holds the talk while the voice is heard and ends it when the
/// voice ends; an unknown voice leaves the talk to its counted steps.
void animateFace(FaceAnimation& face, ConversationState& state, const FaceMode& mode,
                 Random& random, const VoiceCue& voice = {});

/// How far the mouth's corners hang below their rest (negative: raised) for
/// the mood counters of `state`: from -195 (a broad smile) to 221.
double mouthBend(const ConversationState& state);

/// The drawn face at rest, looking ahead with open eyes and a mild smile:
/// the picture of that face style.
Strokes restingFace();

/// The shortest interval the face timer runs at: the resolution of the
/// system timer the face was made for.
inline constexpr int kFaceTimerFloorMs = 55;

/// The interval the timer really waits for a face interval of `intervalMs`.
int faceTimerInterval(int intervalMs);

}  // namespace zax
