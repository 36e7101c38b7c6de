/*
 * Turns the timed events of a voice into one cue for each tick of the face. A reply opens a wait,
 * the first sound within it is followed, and later words and ends count only under that sound's
 * utterance number. Events just set flags, which takeCue hands out and clears; it also notices
 * expired waits and voices, as no timer runs here.
 */
#include "speechclient/VoiceFollower.h"

namespace zax {

void VoiceFollower::replyHandedOver(Time now, std::size_t spokenLength) {
  // A reply of 100 characters may sound for 3000 + 100 * 250 = 28000 ms, measured from the start
  // of its sound.
  longest_ = kVoiceLengthMargin +
             kVoiceTimePerCharacter * static_cast<std::chrono::milliseconds::rep>(spokenLength);
  awaitVoice(now);
}

void VoiceFollower::awaitVoice(Time now) {
  phase_ = Phase::awaiting;
  deadline_ = now + kVoiceAnswerWait;
  wordBegan_ = false;
}

bool VoiceFollower::soundStarted(unsigned utterance, Time now) {
  if (phase_ != Phase::awaiting || now > deadline_) return false;
  phase_ = Phase::following;
  utterance_ = utterance;
  startedAt_ = now;
  lastHeard_ = now;
  ended_ = false;  // a voice that goes straight on from one cut off: no pause
  return true;
}

void VoiceFollower::wordHeard(unsigned utterance, Time now) {
  if (phase_ != Phase::following || utterance != utterance_) return;
  wordBegan_ = true;
  lastHeard_ = now;
}

void VoiceFollower::soundEnded(unsigned utterance, bool cutOff, Time now) {
  if (phase_ != Phase::following || utterance != utterance_) return;
  ended_ = true;
  wordBegan_ = false;
  // A sound cut off by a newer text: that text's voice, starting soon, is
  // followed in its place.
  phase_ = Phase::resting;
  // Until the new sound starts, ended_ stays set, so a tick in between still reports the end.
  if (cutOff) awaitVoice(now);
}

void VoiceFollower::speechProgramGone() {
  if (phase_ == Phase::following) ended_ = true;
  phase_ = Phase::resting;
  wordBegan_ = false;
}

bool VoiceFollower::outlived(Time now) const {
  return now - lastHeard_ > kVoiceSilenceLimit || now - startedAt_ > longest_;
}

VoiceCue VoiceFollower::takeCue(Time now) {
  // Tested before ended_, so an overdue voice is reported as ended in this same tick.
  if (phase_ == Phase::following && outlived(now)) {
    phase_ = Phase::resting;
    ended_ = true;
    wordBegan_ = false;
  }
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
