#include "desktop/VoiceFollower.h"

namespace zax {

void VoiceFollower::replyHandedOver(Time now) {
  phase_ = Phase::awaiting;
  deadline_ = now + kVoiceAnswerWait;
  wordBegan_ = false;
}

bool VoiceFollower::soundStarted(unsigned utterance, Time now) {
  if (phase_ != Phase::awaiting || now > deadline_) return false;
  phase_ = Phase::following;
  utterance_ = utterance;
  ended_ = false;  // a voice that goes straight on from one cut off: no pause
  return true;
}

void VoiceFollower::wordHeard(unsigned utterance) {
  if (phase_ == Phase::following && utterance == utterance_) wordBegan_ = true;
}

void VoiceFollower::soundEnded(unsigned utterance, bool cutOff, Time now) {
  if (phase_ != Phase::following || utterance != utterance_) return;
  ended_ = true;
  wordBegan_ = false;
  // A sound cut off by a newer text: that text's voice, starting soon, is
  // followed in its place.
  phase_ = Phase::resting;
  if (cutOff) replyHandedOver(now);
}

void VoiceFollower::speechProgramGone() {
  if (phase_ == Phase::following) ended_ = true;
  phase_ = Phase::resting;
  wordBegan_ = false;
}

VoiceCue VoiceFollower::takeCue(Time now) {
  if (ended_) {
    ended_ = false;
    return {Voice::ended, false};
  }
  if (phase_ == Phase::awaiting && now > deadline_) phase_ = Phase::resting;
  if (phase_ != Phase::following) return {};
  const VoiceCue cue{Voice::speaking, wordBegan_};
  wordBegan_ = false;
  return cue;
}

}  // namespace zax
