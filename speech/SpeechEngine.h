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
  /// the caller of say() never waits for it.
  explicit SpeechEngine(std::unique_ptr<SoundSink> sink,
                        std::function<void()> firstSample = {},
                        TextPreparation prepare = {});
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

 private:
  struct Utterance {
    std::string text;
    Voice voice;
    unsigned generation = 0;
  };

  void run();
  void speak(const Utterance& utterance);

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

  std::thread thread_;
};

}  // namespace cliptalk
