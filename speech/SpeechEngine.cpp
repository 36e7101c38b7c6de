#include "SpeechEngine.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "SpokenText.h"

namespace cliptalk {
namespace {

// The synthesizer's pieces come out longer than asked (about 50 ms); they
// go to the sink in slices this long, so a new text cuts in after at most
// one slice of waiting.
constexpr int kSliceMilliseconds = 5;

// How often the sound still queued after the synthesis is looked at.
constexpr auto kHearingPoll = std::chrono::milliseconds(5);

// A device's count of what it has played can stand still while sound is
// still to be heard: PulseAudio counts no further once a stream has run dry,
// though its sink still plays what it holds, and ALSA does not start until
// it holds a full buffer. A count that stands this long is taken to go on in
// real time.
constexpr auto kCountStands = std::chrono::milliseconds(20);

// A text's length in characters, for the message about it.
std::size_t charactersOf(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

SpeechEngine::SpeechEngine(std::unique_ptr<SoundSink> sink, std::function<void()> firstSample,
                           TextPreparation prepare, SoundEventHandler heard,
                           std::unique_ptr<Synthesis> synthesis)
    : sink_(std::move(sink)),
      synthesis_(synthesis ? std::move(synthesis) : std::make_unique<EspeakSynthesis>()),
      firstSample_(std::move(firstSample)),
      prepare_(std::move(prepare)),
      heard_(std::move(heard)),
      thread_(&SpeechEngine::run, this) {}

SpeechEngine::~SpeechEngine() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    ++generation_;
  }
  changed_.notify_all();
  thread_.join();
}

void SpeechEngine::say(std::string utf8, Voice voice) {
  {
    std::lock_guard lock(mutex_);
    pending_ = Utterance{std::move(utf8), voice, ++generation_};
  }
  changed_.notify_all();
}

void SpeechEngine::stop() {
  {
    std::lock_guard lock(mutex_);
    pending_.reset();
    ++generation_;
  }
  changed_.notify_all();
}

void SpeechEngine::waitUntilQuiet() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !speaking_ && !pending_; });
}

// This thread is the only one that talks to the synthesis. It starts it at
// once, so the first text does not wait for it.
void SpeechEngine::run() {
  synthesis_->sampleRate();
  std::unique_lock lock(mutex_);
  for (;;) {
    speaking_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return quit_ || pending_; });
    if (quit_) break;
    Utterance next = std::move(*pending_);
    pending_.reset();
    speaking_ = true;
    lock.unlock();
    if (prepare_) next.text = prepare_(next.text);
    next.text = speakableText(next.text);
    // A newer text, or a stop, that came while this one was prepared
    // replaces it before it is heard.
    if (generation_ == next.generation) speak(next);
    lock.lock();
  }
}

void SpeechEngine::speak(const Utterance& utterance) {
  sampleRate_ = synthesis_->sampleRate();
  if (sampleRate_ <= 0) return;
  speakingGeneration_ = utterance.generation;
  heardFirstSample_ = false;
  cutOff_ = false;
  writtenSamples_ = 0;
  heard_.begin(utterance.generation);
  sink_->begin(sampleRate_, utterance.text);
  if (synthesis_->synthesize(utterance.text, utterance.voice, *this) == SynthesisEnd::failed) {
    // The text that broke the synthesizer is not tried again.
    std::cerr << "cliptalk: the voice failed on a text of " << charactersOf(utterance.text)
              << " characters; it was skipped\n";
    cutOff_ = true;
  }
  if (!cutOff_) hearOut(utterance.generation);
  const bool completed = !cutOff_ && generation_ == utterance.generation;
  sink_->end(completed);
  heard_.end(!completed);
}

void SpeechEngine::hearOut(unsigned generation) {
  using Clock = std::chrono::steady_clock;
  std::int64_t counted = -1;
  auto countedAt = Clock::now();
  while (generation_ == generation) {
    const auto told = sink_->heardSamples();
    if (!told) return;
    const auto now = Clock::now();
    if (*told != counted) {
      counted = *told;
      countedAt = now;
    }
    std::int64_t heard = counted;
    if (now - countedAt > kCountStands) {
      const auto standing = std::chrono::duration_cast<std::chrono::microseconds>(now - countedAt);
      heard += standing.count() * sampleRate_ / 1'000'000;
    }
    heard_.heard(heard);
    if (heard >= writtenSamples_) return;
    std::this_thread::sleep_for(kHearingPoll);
  }
}

void SpeechEngine::takeWord(int audioMs, int textPosition, int length) {
  // Once a text has been cut off, espeak-ng also reports each clause's end
  // as a word without letters: nothing a listener hears as a word.
  if (length <= 0) return;
  const auto sample = std::int64_t{audioMs} * sampleRate_ / 1000;
  heard_.addWord(sample, static_cast<unsigned>(std::max(textPosition - 1, 0)),
                 static_cast<unsigned>(std::max(length, 0)));
}

// Returning false tells the synthesis to give up the rest of the text.
bool SpeechEngine::takeSamples(const std::int16_t* samples, int count) {
  if (generation_ != speakingGeneration_) {
    cutOff_ = true;
    return false;
  }
  if (!samples || count <= 0) return true;
  if (!heardFirstSample_) {
    heardFirstSample_ = true;
    if (firstSample_) firstSample_();
  }
  const int slice = std::max(1, sampleRate_ * kSliceMilliseconds / 1000);
  for (int done = 0; done < count; done += slice) {
    if (generation_ != speakingGeneration_) {
      cutOff_ = true;
      return false;
    }
    const int length = std::min(slice, count - done);
    sink_->write(samples + done, length);
    writtenSamples_ += length;
    if (const auto heard = sink_->heardSamples()) heard_.heard(*heard);
  }
  return true;
}

}  // namespace cliptalk
