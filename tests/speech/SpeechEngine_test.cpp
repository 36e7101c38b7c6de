// Speaking into WAV files, which take the sound at a device's pace.

#include "SpeechEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "BreakingTexts.h"
#include "SynthesisChild.h"
#include "WavFileSink.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

namespace cliptalk {
namespace {

using namespace std::chrono_literals;
using zax::test::readWav;
using zax::test::TempFolder;

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog.";  // nine words

constexpr const char* kLongText =
    "This is a long text that goes on and on, so that there is plenty of time to cut it off "
    "before it ends, since a new text must always be heard at once and never wait for the "
    "old one, however long that one may be, and however slowly it happens to be spoken.";

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Waits for what a test waits for, however busy the machine: false only if
// it has not come in a minute.
template <typename Condition>
bool eventually(Condition done) {
  const auto deadline = Clock::now() + 60s;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// What a sink holds ahead of what was heard at most: WavFileSink's queue,
// a slice on its way and a little besides.
constexpr double kAheadSeconds = 0.2;

class SpeechEngineTest : public testing::Test {
 protected:
  TempFolder folder;
  std::atomic<int> firstSamples{0};
  SpeechEngine engine{std::make_unique<WavFileSink>(folder.path()), [this] { ++firstSamples; }};
};

TEST_F(SpeechEngineTest, ATextIsSpokenAsLongAsItsWordsTake) {
  engine.say(kSentence, Voice{});
  engine.waitUntilQuiet();
  const auto sound = readWav(folder / "utterance-001.wav");
  ASSERT_TRUE(sound.valid);
  EXPECT_EQ(sound.channels, 1);
  // Nine words at 175 a minute take about three seconds, with pauses.
  EXPECT_GT(sound.seconds(), 2.0);
  EXPECT_LT(sound.seconds(), 5.0);
  EXPECT_GT(sound.rmsDecibels(), -30) << "it is not silent";
  EXPECT_EQ(folder.read("utterance-001.txt"), kSentence);
  EXPECT_EQ(firstSamples, 1);
}

// The long text would take about twenty seconds; the file cut off holds no
// more than was said until the new text came, and what the sink held ahead.
TEST_F(SpeechEngineTest, ANewTextCutsOffTheOneBeingSpoken) {
  const auto begun = Clock::now();
  engine.say(kLongText, Voice{});
  ASSERT_TRUE(eventually([&] { return firstSamples == 1; }));
  engine.say(kSentence, Voice{});
  const double cutAfter = secondsBetween(begun, Clock::now());
  engine.waitUntilQuiet();
  const auto cut = readWav(folder / "utterance-001.wav");
  const auto whole = readWav(folder / "utterance-002.wav");
  ASSERT_TRUE(cut.valid);
  ASSERT_TRUE(whole.valid);
  EXPECT_LT(cut.seconds(), cutAfter + kAheadSeconds);
  EXPECT_GT(whole.seconds(), 2.0);
  EXPECT_EQ(folder.read("utterance-002.txt"), kSentence);
}

TEST_F(SpeechEngineTest, RateAndVolumeShapeTheVoice) {
  engine.say(kSentence, Voice{350, 100});
  engine.waitUntilQuiet();
  engine.say(kSentence, Voice{120, 100});
  engine.waitUntilQuiet();
  engine.say(kSentence, Voice{350, 20});
  engine.waitUntilQuiet();
  const auto fast = readWav(folder / "utterance-001.wav");
  const auto slow = readWav(folder / "utterance-002.wav");
  const auto soft = readWav(folder / "utterance-003.wav");
  EXPECT_LT(fast.seconds() * 2, slow.seconds());
  EXPECT_LT(soft.rmsDecibels(), fast.rmsDecibels() - 10);
}

TEST_F(SpeechEngineTest, StopEndsTheSpeechAndLeavesItsFileWhole) {
  const auto begun = Clock::now();
  engine.say(kLongText, Voice{});
  ASSERT_TRUE(eventually([&] { return firstSamples == 1; }));
  engine.stop();
  const double stoppedAfter = secondsBetween(begun, Clock::now());
  engine.waitUntilQuiet();
  const auto cut = readWav(folder / "utterance-001.wav");
  ASSERT_TRUE(cut.valid);
  EXPECT_LT(cut.seconds(), stoppedAfter + kAheadSeconds);
  EXPECT_FALSE(std::filesystem::exists(folder / "utterance-002.wav"));
}

// espeak-ng's own commands (0x01, a number, a letter) in a text do
// nothing: the one that would silence it is said as the words it is.
TEST_F(SpeechEngineTest, TheSynthesizersCommandsInATextDoNothing) {
  engine.say(std::string("\x01"
                         "0A") +
                 kSentence,
             Voice{});
  engine.waitUntilQuiet();
  const auto sound = readWav(folder / "utterance-001.wav");
  ASSERT_TRUE(sound.valid);
  EXPECT_GT(sound.rmsDecibels(), -30) << "the text was silenced";
  EXPECT_EQ(folder.read("utterance-001.txt"), std::string(" 0A") + kSentence);
}

// The speech program's voice in its child process (started with the
// voice_breaker library preloaded): a text that kills the library is
// dropped and said so once, and the next text is spoken.
class SpeechEngineInChild : public testing::TestWithParam<test::BreakingText> {};

TEST_P(SpeechEngineInChild, ATextThatKillsTheVoiceIsSkippedAndTheNextIsSpoken) {
  const test::BreakingText& breaking = GetParam();
  if (const auto why = test::whyNotBreaking(breaking); !why.empty()) GTEST_SKIP() << why;
  zax::test::ScopedEnvironment environment;
  environment.set("LD_PRELOAD", VOICE_BREAKER_LIBRARY);
  TempFolder folder;
  testing::internal::CaptureStderr();
  {
    SpeechEngine engine(std::make_unique<WavFileSink>(folder.path()), nullptr, nullptr, nullptr,
                        std::make_unique<ChildSynthesis>(CLIPTALK_BINARY));
    engine.say(breaking.text, Voice{});
    engine.waitUntilQuiet();
    engine.say(kSentence, Voice{});
    engine.waitUntilQuiet();
  }
  const std::string told = testing::internal::GetCapturedStderr();
  const std::string message = "cliptalk: the voice failed on a text of " +
                              std::to_string(breaking.characters) + " characters; it was skipped\n";
  const auto first = told.find(message);
  EXPECT_NE(first, std::string::npos) << told;
  EXPECT_EQ(told.find(message, first + 1), std::string::npos) << "said once: " << told;
  EXPECT_EQ(folder.read("utterance-002.txt"), kSentence);
  EXPECT_GT(readWav(folder / "utterance-002.wav").seconds(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpeechEngineInChild, testing::ValuesIn(test::kBreakingTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// However long a text takes to prepare (a dictionary read and applied), the
// caller goes on at once, and a newer text replaces it before it is heard.
TEST(SpeechEnginePreparation, RunsOnTheSpeakingThreadAndANewerTextOvertakesIt) {
  TempFolder folder;
  const auto caller = std::this_thread::get_id();
  std::atomic<bool> preparedElsewhere{true};
  SpeechEngine engine(std::make_unique<WavFileSink>(folder.path()), nullptr,
                      [&](std::string_view text) {
                        if (std::this_thread::get_id() == caller) preparedElsewhere = false;
                        std::this_thread::sleep_for(text == "slow" ? 1s : 0s);
                        return std::string(text) + " prepared";
                      });
  const auto start = std::chrono::steady_clock::now();
  engine.say("slow", Voice{});
  std::this_thread::sleep_for(100ms);
  engine.say("quick", Voice{});
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  engine.waitUntilQuiet();
  EXPECT_TRUE(preparedElsewhere);
  EXPECT_EQ(folder.read("utterance-001.txt"), "quick prepared");
  EXPECT_FALSE(std::filesystem::exists(folder / "utterance-002.txt"));
}

// The samples at which sound begins after at least a tenth of a second of
// silence: where each word of a text of one-word sentences begins.
std::vector<double> soundOnsets(const zax::test::WavSound& sound) {
  std::vector<double> onsets;
  const int quietNeeded = sound.sampleRate / 10;
  int quiet = quietNeeded;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    if (std::abs(sound.samples[i]) < 0.01f) {
      ++quiet;
      continue;
    }
    if (quiet >= quietNeeded) onsets.push_back(static_cast<double>(i) / sound.sampleRate);
    quiet = 0;
  }
  return onsets;
}

// A WAV file sink that keeps each count of heard samples it answers, so
// every event the engine tells can be set against what had been heard.
class CountingSink final : public SoundSink {
 public:
  explicit CountingSink(std::filesystem::path folder) : file_(std::move(folder)) {}

  void begin(int sampleRate, const std::string& text) override {
    file_.begin(sampleRate, text);
    std::lock_guard lock(mutex_);
    begunAt_ = Clock::now();
    before_ = at_ = 0;
  }
  void write(const std::int16_t* samples, int count) override { file_.write(samples, count); }
  void end(bool completed) override { file_.end(completed); }
  std::optional<std::int64_t> heardSamples() override {
    const auto heard = file_.heardSamples();
    std::lock_guard lock(mutex_);
    if (heard) {
      before_ = at_;
      at_ = *heard;
    }
    return heard;
  }

  /// The count answered before the latest, and the latest.
  std::pair<std::int64_t, std::int64_t> lastCounts() {
    std::lock_guard lock(mutex_);
    return {before_, at_};
  }
  Clock::time_point begunAt() {
    std::lock_guard lock(mutex_);
    return begunAt_;
  }

 private:
  WavFileSink file_;
  std::mutex mutex_;
  Clock::time_point begunAt_;
  std::int64_t before_ = 0;
  std::int64_t at_ = 0;
};

// What the engine told: when, and what the sink had answered as heard
// before the look that told it, and at that look.
struct Told {
  SoundEvent event;
  Clock::time_point at;
  std::int64_t heardBefore = 0;
  std::int64_t heardAt = 0;
};

class SpeechEngineHearingTest : public testing::Test {
 protected:
  std::vector<Told> told() {
    std::lock_guard lock(mutex_);
    return told_;
  }
  bool hasStarted() {
    std::lock_guard lock(mutex_);
    return !told_.empty();
  }

  TempFolder folder;
  std::mutex mutex_;
  std::vector<Told> told_;
  CountingSink* sink_ = nullptr;
  SpeechEngine engine{[this] {
                        auto sink = std::make_unique<CountingSink>(folder.path());
                        sink_ = sink.get();
                        return sink;
                      }(),
                      nullptr, nullptr,
                      [this](const SoundEvent& event) {
                        const auto [before, at] = sink_->lastCounts();
                        std::lock_guard lock(mutex_);
                        told_.push_back({event, Clock::now(), before, at});
                      }};
};

// Each word is told at the first look at the sink after its sound begins
// in the file (within the synthesizer's 50 ms), the end once the whole file
// has been heard, and no sooner than the file plays in real time. The text
// follows one that was stopped, after which the synthesizer also marks its
// clause ends as words of no letters. The counts are the sink's own, so a
// machine too busy to run the speaking thread on time changes nothing here.
TEST_F(SpeechEngineHearingTest, EachWordIsToldAsItsSoundIsHeard) {
  engine.say(kLongText, Voice{});
  ASSERT_TRUE(eventually([&] { return hasStarted(); }));
  engine.stop();
  engine.waitUntilQuiet();
  {
    std::lock_guard lock(mutex_);
    told_.clear();
  }
  engine.say("Apple. Orange. Melon. Lemon. Mango.", Voice{});
  engine.waitUntilQuiet();
  const auto sound = readWav(folder / "utterance-002.wav");
  ASSERT_TRUE(sound.valid);
  const std::vector<double> onsets = soundOnsets(sound);
  ASSERT_EQ(onsets.size(), 5u) << "five words, each after a pause";

  const std::vector<Told> events = told();
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events.front().event.kind, SoundEvent::Kind::started);
  const auto seconds = [&](std::int64_t samples) {
    return static_cast<double>(samples) / sound.sampleRate;
  };
  const unsigned offsets[] = {0, 7, 15, 22, 29};
  for (std::size_t i = 0; i < 5; ++i) {
    const Told& word = events[i + 1];
    EXPECT_EQ(word.event.kind, SoundEvent::Kind::word);
    EXPECT_EQ(word.event.charOffset, offsets[i]) << "word " << i;
    EXPECT_GT(seconds(word.heardAt), onsets[i] - 0.05) << "word " << i << " told before it sounds";
    EXPECT_LT(seconds(word.heardBefore), onsets[i] + 0.05)
        << "word " << i << " not told when it was heard";
    // While the synthesizer writes, the sink is looked at after every slice
    // and holds at most its queue ahead of what was heard.
    EXPECT_LT(seconds(word.heardAt - word.heardBefore), kAheadSeconds)
        << "word " << i << " told at a look long after the one before";
  }
  const Told& end = events.back();
  EXPECT_EQ(end.event, (SoundEvent{SoundEvent::Kind::ended, events.front().event.utterance}));
  EXPECT_EQ(end.heardAt, static_cast<std::int64_t>(sound.samples.size()));
  EXPECT_GE(secondsBetween(sink_->begunAt(), end.at), sound.seconds() - 0.001);
}

TEST_F(SpeechEngineHearingTest, ASoundCutOffByANewTextEndsCutOffBeforeTheNewOneStarts) {
  engine.say(kLongText, Voice{});
  ASSERT_TRUE(eventually([&] { return hasStarted(); }));
  engine.say(kSentence, Voice{});
  engine.waitUntilQuiet();
  std::vector<SoundEvent::Kind> kinds;
  std::vector<Told> ends;
  for (const Told& t : told()) {
    if (t.event.kind != SoundEvent::Kind::word) kinds.push_back(t.event.kind);
    if (t.event.kind == SoundEvent::Kind::ended) ends.push_back(t);
  }
  using enum SoundEvent::Kind;
  EXPECT_EQ(kinds, (std::vector<SoundEvent::Kind>{started, ended, started, ended}));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_TRUE(ends[0].event.cutOff);
  EXPECT_FALSE(ends[1].event.cutOff);
  EXPECT_NE(ends[0].event.utterance, ends[1].event.utterance);
}

// A device as PulseAudio counts it: it plays in real time from the
// utterance's start, but once its stream has run dry its count stops short
// of the end by what its sink still holds.
class RunDrySink final : public SoundSink {
 public:
  static constexpr int kSinkHolds = 882;  // 40 ms at 22050 samples a second

  void begin(int sampleRate, const std::string&) override {
    sampleRate_ = sampleRate;
    written = 0;
    start_ = std::chrono::steady_clock::now();
  }
  void write(const std::int16_t*, int count) override {
    written += count;
    std::this_thread::sleep_until(start_ + played(written) - 100ms);
  }
  void end(bool) override {}
  std::optional<std::int64_t> heardSamples() override {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    const std::int64_t played =
        std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * sampleRate_ /
        1'000'000;
    return std::min(played, std::int64_t{written} - kSinkHolds);
  }
  std::chrono::microseconds played(std::int64_t samples) const {
    return std::chrono::microseconds(samples * 1'000'000 / sampleRate_);
  }
  Clock::time_point startedAt() const { return start_; }

  std::atomic<std::int64_t> written{0};

 private:
  int sampleRate_ = 22050;
  std::chrono::steady_clock::time_point start_;
};

// The count stands short of the end, yet the end is told, and not before
// the sink has played its last sample in real time (a machine busy
// elsewhere only makes it later).
TEST(SpeechEngineRunDry, TheEndIsToldOnceTheSinkHasPlayedItsLastSample) {
  auto sink = std::make_unique<RunDrySink>();
  RunDrySink& device = *sink;
  std::mutex mutex;
  std::vector<SoundEvent::Kind> kinds;
  Clock::time_point endedAt;
  SpeechEngine engine(std::move(sink), nullptr, nullptr, [&](const SoundEvent& event) {
    std::lock_guard lock(mutex);
    if (event.kind == SoundEvent::Kind::word) return;
    kinds.push_back(event.kind);
    endedAt = Clock::now();
  });
  engine.say(kSentence, Voice{});
  engine.waitUntilQuiet();
  std::lock_guard lock(mutex);
  using enum SoundEvent::Kind;
  ASSERT_EQ(kinds, (std::vector<SoundEvent::Kind>{started, ended}));
  const double soundLasts = std::chrono::duration<double>(device.played(device.written)).count();
  EXPECT_GE(secondsBetween(device.startedAt(), endedAt), soundLasts - 0.001);
}

TEST(SpeechEngineSilence, ASinkThatHearsNothingTellsNothing) {
  std::atomic<int> told{0};
  SpeechEngine engine(std::make_unique<SilentSink>(), nullptr, nullptr,
                      [&told](const SoundEvent&) { ++told; });
  engine.say(kSentence, Voice{});
  engine.waitUntilQuiet();
  EXPECT_EQ(told, 0);
}

TEST_F(SpeechEngineTest, TheFilesAreNeverWrittenThroughPlantedLinks) {
  folder.write("elsewhere.txt", "not yours");
  for (const char* name : {"utterance-001.txt.part", "utterance-001.wav.part"}) {
    std::filesystem::create_symlink(folder / "elsewhere.txt", folder / name);
  }
  engine.say(kSentence, Voice{});
  engine.waitUntilQuiet();
  EXPECT_EQ(folder.read("elsewhere.txt"), "not yours");
  EXPECT_EQ(folder.read("utterance-001.txt"), kSentence);
  EXPECT_TRUE(readWav(folder / "utterance-001.wav").valid);
}

}  // namespace
}  // namespace cliptalk
