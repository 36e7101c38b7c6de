#pragma once
// Which voice the face follows: the speech program tells when a text's
// sound starts, each word as it is heard, and when the sound has ended.
// After a reply is handed over, the next sound that starts is the reply's
// voice; the face talks while it is heard. When no sound starts soon
// enough, the face is left to its counted steps.

#include <chrono>

#include "desktop/FaceStep.h"

namespace zax {

/// How long a reply's voice may take to start before the face gives up
/// waiting for it.
inline constexpr std::chrono::milliseconds kVoiceAnswerWait{1500};

class VoiceFollower {
 public:
  using Time = std::chrono::steady_clock::time_point;

  /// A reply was handed to the speech program at `now`.
  void replyHandedOver(Time now);
  /// The sound of `utterance` started at `now`; true when it is the voice
  /// followed from now on (the face should move at once).
  bool soundStarted(unsigned utterance, Time now);
  /// A word of `utterance` began to be heard.
  void wordHeard(unsigned utterance);
  /// The sound of `utterance` ended at `now`; `cutOff` when a newer text or
  /// a stop cut it short.
  void soundEnded(unsigned utterance, bool cutOff, Time now);
  /// The speech program left: a voice it was giving has ended with it.
  void speechProgramGone();

  /// What the face's tick at `now` takes: a begun word and an end are
  /// told once.
  VoiceCue takeCue(Time now);

 private:
  enum class Phase { resting, awaiting, following };
  Phase phase_ = Phase::resting;
  Time deadline_{};         // awaiting: the voice must start by then
  unsigned utterance_ = 0;  // following: the utterance whose sound is heard
  bool ended_ = false;
  bool wordBegan_ = false;
};

}  // namespace zax
