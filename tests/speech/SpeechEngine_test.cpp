// Speaking into WAV files, which take the sound at a device's pace.

#include "SpeechEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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
