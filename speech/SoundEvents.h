#pragma once
// What a listener hears of an utterance, told as it is heard: the sound's
// start, each word, and the sound's end.

#include <cstdint>
#include <functional>
#include <vector>

namespace cliptalk {

struct SoundEvent {
  enum class Kind { started, word, ended };
  Kind kind = Kind::started;
  unsigned utterance = 0;
  unsigned charOffset = 0;  ///< word: where it begins in the text as spoken, in characters
  unsigned charLength = 0;  ///< word: its length in characters
  bool cutOff = false;      ///< ended: a newer text or a stop cut the sound short
  friend bool operator==(const SoundEvent&, const SoundEvent&) = default;
};

/// Takes each event as it is heard (on the speaking thread).
using SoundEventHandler = std::function<void(const SoundEvent&)>;

/// An utterance's events held until the listener hears them: the start
/// once any of its sound is heard, each word once the sample it begins at
/// is, the end once the sound is over. An utterance whose sound was never
/// heard tells nothing.
class HeardSchedule {
 public:
  explicit HeardSchedule(SoundEventHandler handler) : handler_(std::move(handler)) {}

  /// A new utterance begins; nothing of it is heard yet.
  void begin(unsigned utterance);
  /// A word of `charLength` characters from `charOffset` begins at `sample`.
  void addWord(std::int64_t sample, unsigned charOffset, unsigned charLength);
  /// The listener has heard `samples` samples of the utterance by now.
  void heard(std::int64_t samples);
  /// The sound is over: the end, when the start was told; words not heard
  /// by now are dropped.
  void end(bool cutOff);

 private:
  struct Word {
    std::int64_t sample;
    unsigned charOffset;
    unsigned charLength;
  };

  SoundEventHandler handler_;
  unsigned utterance_ = 0;
  bool started_ = false;
  std::vector<Word> words_;  // in the order they are spoken
  std::size_t nextWord_ = 0;
};

}  // namespace cliptalk
