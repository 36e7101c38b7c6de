#pragma once
// Speaking texts on a thread of its own. A new text cuts off the one being
// spoken; the sound, made by a Synthesis, goes to a SoundSink.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "SoundEvents.h"
#include "SoundSink.h"
#include "Synthesis.h"

namespace cliptalk {

/// What turns a text into the words said (the dictionary applied).
using TextPreparation = std::function<std::string(std::string_view)>;

class SpeechEngine final : public SynthesisListener {
 public:
  /// `firstSample`, when given, is called on the speaking thread as each
  /// utterance's first samples come out of the synthesizer. `prepare`, when
  /// given, turns each text into what is said, on the speaking thread too:
  /// the caller of say() never waits for it. `heard`, when given, is told on
  /// the speaking thread when each utterance's sound reaches the listener,
  /// each word as it is heard and when the sound has ended (sinks that
  /// cannot tell what is heard tell nothing). Every text is made speakable
  /// (SpokenText.h) after it is prepared. `synthesis` makes the sound:
  /// espeak-ng in this process when none is given. A text on which the
  /// synthesis fails is dropped, and said so on standard error.
  explicit SpeechEngine(std::unique_ptr<SoundSink> sink, std::function<void()> firstSample = {},
                        TextPreparation prepare = {}, SoundEventHandler heard = {},
                        std::unique_ptr<Synthesis> synthesis = {});
  ~SpeechEngine() override;
  SpeechEngine(const SpeechEngine&) = delete;
  SpeechEngine& operator=(const SpeechEngine&) = delete;

  /// Stops what is being said and says `utf8` instead. Returns at once.
  void say(std::string utf8, Voice voice);
  /// Stops what is being said.
  void stop();

  /// Blocks until nothing is being said or waiting (for tests).
  void waitUntilQuiet();

  /// The synthesis hands over its samples; false when it should stop.
  bool takeSamples(const std::int16_t* samples, int count) override;
  /// The synthesis tells that a word of `length` characters from character
  /// `textPosition` (from 1) begins `audioMs` into the utterance.
  void takeWord(int audioMs, int textPosition, int length) override;

 private:
  struct Utterance {
    std::string text;
    Voice voice;
    unsigned generation = 0;
  };

  void run();
  void speak(const Utterance& utterance);
  // Waits until the listener has heard all that was written, telling the
  // words as they are reached; returns early when a newer text comes.
  void hearOut(unsigned generation);

  std::unique_ptr<SoundSink> sink_;
  std::unique_ptr<Synthesis> synthesis_;
  std::function<void()> firstSample_;
  TextPreparation prepare_;
  int sampleRate_ = 0;  // of the utterance being spoken

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Utterance> pending_;
  bool speaking_ = false;
  bool quit_ = false;
  std::atomic<unsigned> generation_{0};  // raised by every say() and stop()

  // The utterance being spoken, read by the synthesizer's callback.
  unsigned speakingGeneration_ = 0;
  bool heardFirstSample_ = false;
  bool cutOff_ = false;
  std::int64_t writtenSamples_ = 0;
  HeardSchedule heard_;

  std::thread thread_;
};

}  // namespace cliptalk
