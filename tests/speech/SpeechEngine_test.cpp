// Speaking into WAV files, which take the sound at a device's pace.

#include "SpeechEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "SynthesisChild.h"
#include "WavFileSink.h"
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

TEST_F(SpeechEngineTest, ANewTextCutsOffTheOneBeingSpoken) {
  engine.say(kLongText, Voice{});
  std::this_thread::sleep_for(800ms);
  engine.say(kSentence, Voice{});
  engine.waitUntilQuiet();
  const auto cut = readWav(folder / "utterance-001.wav");
  const auto whole = readWav(folder / "utterance-002.wav");
  ASSERT_TRUE(cut.valid);
  ASSERT_TRUE(whole.valid);
  // The long text would take about twenty seconds.
  EXPECT_LT(cut.seconds(), 2.0);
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
  engine.say(kLongText, Voice{});
  std::this_thread::sleep_for(500ms);
  engine.stop();
  engine.waitUntilQuiet();
  const auto cut = readWav(folder / "utterance-001.wav");
  ASSERT_TRUE(cut.valid);
  EXPECT_LT(cut.seconds(), 1.5);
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

// The speech program's voice in its child process: a text that kills the
// library is dropped and said so once, and the next text is spoken.
TEST(SpeechEngineInChild, ATextThatKillsTheVoiceIsSkippedAndTheNextIsSpoken) {
  TempFolder folder;
  std::string crashing;
  for (int i = 0; i < 150; ++i) crashing += "a.";  // Debian 12's espeak-ng smashes its stack
  testing::internal::CaptureStderr();
  {
    SpeechEngine engine(std::make_unique<WavFileSink>(folder.path()), nullptr, nullptr, nullptr,
                        std::make_unique<ChildSynthesis>(CLIPTALK_BINARY));
    engine.say(crashing, Voice{});
    engine.waitUntilQuiet();
    engine.say(kSentence, Voice{});
    engine.waitUntilQuiet();
  }
  const std::string told = testing::internal::GetCapturedStderr();
  const std::string message =
      "cliptalk: the voice failed on a text of 300 characters; it was skipped\n";
  const auto first = told.find(message);
  EXPECT_NE(first, std::string::npos) << told;
  EXPECT_EQ(told.find(message, first + 1), std::string::npos) << "said once: " << told;
  EXPECT_EQ(folder.read("utterance-002.txt"), kSentence);
  EXPECT_GT(readWav(folder / "utterance-002.wav").seconds(), 2.0);
}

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

// What the engine told, each with the moment it was told.
struct Told {
  SoundEvent event;
  std::chrono::steady_clock::time_point at;
};

class SpeechEngineHearingTest : public testing::Test {
 protected:
  std::vector<Told> told() {
    std::lock_guard lock(mutex_);
    return told_;
  }

  TempFolder folder;
  std::mutex mutex_;
  std::vector<Told> told_;
  SpeechEngine engine{std::make_unique<WavFileSink>(folder.path()), nullptr, nullptr,
                      [this](const SoundEvent& event) {
                        std::lock_guard lock(mutex_);
                        told_.push_back({event, std::chrono::steady_clock::now()});
                      }};
};

// A WAV file is played out in real time from its utterance's start: each
// word is told within 50 ms of where its sound begins in the file, and the
// end as the file's sound ends. The text follows one that was stopped, after
// which the synthesizer also marks its clause ends as words of no letters.
TEST_F(SpeechEngineHearingTest, EachWordIsToldAsItsSoundIsHeard) {
  engine.say(kLongText, Voice{});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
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
  const auto secondsSinceStart = [&](const Told& t) {
    return std::chrono::duration<double>(t.at - events.front().at).count();
  };
  const unsigned offsets[] = {0, 7, 15, 22, 29};
  for (std::size_t i = 0; i < 5; ++i) {
    const Told& word = events[i + 1];
    EXPECT_EQ(word.event.kind, SoundEvent::Kind::word);
    EXPECT_EQ(word.event.charOffset, offsets[i]) << "word " << i;
    EXPECT_NEAR(secondsSinceStart(word), onsets[i], 0.05) << "word " << i;
  }
  const Told& end = events.back();
  EXPECT_EQ(end.event, (SoundEvent{SoundEvent::Kind::ended, events.front().event.utterance}));
  EXPECT_NEAR(secondsSinceStart(end), sound.seconds(), 0.05);
}

TEST_F(SpeechEngineHearingTest, ASoundCutOffByANewTextEndsCutOffBeforeTheNewOneStarts) {
  engine.say(kLongText, Voice{});
  std::this_thread::sleep_for(800ms);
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

  std::atomic<std::int64_t> written{0};

 private:
  int sampleRate_ = 22050;
  std::chrono::steady_clock::time_point start_;
};

TEST(SpeechEngineRunDry, TheEndIsToldAsTheSinkPlaysItsLastSample) {
  auto sink = std::make_unique<RunDrySink>();
  RunDrySink& device = *sink;
  std::mutex mutex;
  std::vector<std::chrono::steady_clock::time_point> startAndEnd;
  SpeechEngine engine(std::move(sink), nullptr, nullptr, [&](const SoundEvent& event) {
    std::lock_guard lock(mutex);
    if (event.kind != SoundEvent::Kind::word)
      startAndEnd.push_back(std::chrono::steady_clock::now());
  });
  engine.say(kSentence, Voice{});
  engine.waitUntilQuiet();
  std::lock_guard lock(mutex);
  ASSERT_EQ(startAndEnd.size(), 2u);
  const double heardFor = std::chrono::duration<double>(startAndEnd[1] - startAndEnd[0]).count();
  const double soundLasts = std::chrono::duration<double>(device.played(device.written)).count();
  EXPECT_NEAR(heardFor, soundLasts, 0.05);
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
