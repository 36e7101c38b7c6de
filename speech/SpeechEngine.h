#pragma once
// Speaking texts with libespeak-ng on a thread of its own. A new text cuts
// off the one being spoken; the sound goes to a SoundSink.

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

namespace cliptalk {

/// How a text is spoken.
struct Voice {
  int wordsPerMinute = 175;  ///< 80 to 450
  int volume = 100;          ///< 0 to 200, 100 the voice's own loudness
};

/// What turns a text into the words said (the dictionary applied).
using TextPreparation = std::function<std::string(std::string_view)>;

class SpeechEngine {
 public:
  /// `firstSample`, when given, is called on the speaking thread as each
  /// utterance's first samples come out of the synthesizer. `prepare`, when
  /// given, turns each text into what is said, on the speaking thread too:
  /// the caller of say() never waits for it. `heard`, when given, is told on
  /// the speaking thread when each utterance's sound reaches the listener,
  /// each word as it is heard and when the sound has ended (sinks that
  /// cannot tell what is heard tell nothing).
  explicit SpeechEngine(std::unique_ptr<SoundSink> sink, std::function<void()> firstSample = {},
                        TextPreparation prepare = {}, SoundEventHandler heard = {});
  ~SpeechEngine();
  SpeechEngine(const SpeechEngine&) = delete;
  SpeechEngine& operator=(const SpeechEngine&) = delete;

  /// Stops what is being said and says `utf8` instead. Returns at once.
  void say(std::string utf8, Voice voice);
  /// Stops what is being said.
  void stop();

  /// Blocks until nothing is being said or waiting (for tests).
  void waitUntilQuiet();

  /// The synthesizer's callback: takes its samples; 1 when it should stop.
  int takeSamples(const short* samples, int count);
  /// The synthesizer tells that a word of `length` characters from
  /// character `textPosition` (from 1) begins `audioMs` into the utterance.
  void takeWord(int audioMs, int textPosition, int length);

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
  std::function<void()> firstSample_;
  TextPreparation prepare_;
  int sampleRate_ = 0;  // 0 until espeak-ng is ready, -1 when it could not start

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
