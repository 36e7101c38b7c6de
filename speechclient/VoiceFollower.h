#pragma once
// Which voice the face follows: the speech program tells when a text's
// sound starts, each word as it is heard, and when the sound has ended.
// After a reply is handed over, the next sound that starts is the reply's
// voice; the face talks while it is heard. When no sound starts soon
// enough, the face is left to its counted steps. A followed voice that
// falls silent without an end, or goes on far longer than the reply could
// take to say, is over: the face does not talk on for a voice that never ends.

#include <chrono>
#include <cstddef>

#include "desktop/FaceStep.h"

namespace zax {

/// How long a reply's voice may take to start before the face gives up
/// waiting for it.
inline constexpr std::chrono::milliseconds kVoiceAnswerWait{1500};

/// How long a followed voice may go without a word or an end.
inline constexpr std::chrono::milliseconds kVoiceSilenceLimit{4000};

/// The longest a reply's voice may last: the margin, and for each character
/// of the spoken text twice what the slowest voice (80 words a minute, about
/// 8 characters a second) takes for it.
inline constexpr std::chrono::milliseconds kVoiceLengthMargin{3000};
inline constexpr std::chrono::milliseconds kVoiceTimePerCharacter{250};

class VoiceFollower {
 public:
  using Time = std::chrono::steady_clock::time_point;

  /// A reply whose spoken form has `spokenLength` characters was handed to
  /// the speech program at `now`.
  void replyHandedOver(Time now, std::size_t spokenLength);
  /// The sound of `utterance` started at `now`; true when it is the voice
  /// followed from now on (the face should move at once).
  bool soundStarted(unsigned utterance, Time now);
  /// A word of `utterance` began to be heard at `now`.
  void wordHeard(unsigned utterance, Time now);
  /// The sound of `utterance` ended at `now`; `cutOff` when a newer text or
  /// a stop cut it short.
  void soundEnded(unsigned utterance, bool cutOff, Time now);
  /// The speech program left: a voice it was giving has ended with it.
  void speechProgramGone();

  /// What the face's tick at `now` takes: a begun word and an end are
  /// told once.
  VoiceCue takeCue(Time now);

 private:
  void awaitVoice(Time now);
  bool outlived(Time now) const;

  enum class Phase { resting, awaiting, following };
  Phase phase_ = Phase::resting;
  Time deadline_{};                      // awaiting: the voice must start by then
  unsigned utterance_ = 0;               // following: the utterance whose sound is heard
  Time startedAt_{};                     // following: when its sound started
  Time lastHeard_{};                     // following: its start or its last word
  std::chrono::milliseconds longest_{};  // the longest the reply's voice may last
  bool ended_ = false;
  bool wordBegan_ = false;
};

}  // namespace zax
