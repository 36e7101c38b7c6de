// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// The voice made in this process and in the speech program's synthesis
// child (the built cliptalk run with --synthesis-child).

#include "Synthesis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "BreakingTexts.h"
#include "SynthesisChild.h"
#include "support/ScopedEnvironment.h"

namespace cliptalk {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog.";

// What a synthesis made of a text: its samples and its words.
struct Made : SynthesisListener {
  bool takeSamples(const std::int16_t* samples, int count) override {
    sound.insert(sound.end(), samples, samples + count);
    return stopAfterSamples < 0 || static_cast<long>(sound.size()) < stopAfterSamples;
  }
  void takeWord(int audioMs, int textPosition, int length) override {
    words.push_back({audioMs, textPosition, length});
  }

  double seconds() const { return sound.size() / 22050.0; }
  double rms() const {
    double sum = 0;
    for (const auto sample : sound) sum += double{sample} * sample;
    return sound.empty() ? 0 : std::sqrt(sum / static_cast<double>(sound.size()));
  }
  // How often the sound crosses zero, a second: it rises with the pitch.
  double crossings() const {
    long count = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) count += (sound[i] >= 0) != (sound[i - 1] >= 0);
    return count / seconds();
  }

  std::vector<std::int16_t> sound;
  std::vector<std::vector<int>> words;
  long stopAfterSamples = -1;
};

Made make(Synthesis& synthesis, std::string_view text,
          SynthesisEnd expected = SynthesisEnd::completed, Voice voice = {}) {
  Made made;
  EXPECT_EQ(synthesis.synthesize(text, voice, made), expected) << text;
  return made;
}

// espeak-ng's own commands inside a text (which the speech program never
// lets through) change the voice past that text; each text starts afresh.
TEST(EspeakSynthesis, EachTextStartsFromTheVoicesDefaults) {
  EspeakSynthesis synthesis;
  ASSERT_GT(synthesis.sampleRate(), 0);
  const Made before = make(synthesis, kSentence);
  make(synthesis,
       "\x01"
       "99P\x01"
       "99R\x01"
       "400S\x01"
       "180A changed");
  const Made after = make(synthesis, kSentence);
  EXPECT_NEAR(after.seconds(), before.seconds(), before.seconds() * 0.1) << "the speed";
  EXPECT_NEAR(after.rms(), before.rms(), before.rms() * 0.15) << "the loudness";
  EXPECT_NEAR(after.crossings(), before.crossings(), before.crossings() * 0.08) << "the pitch";
}

class ChildSynthesisTest : public testing::Test {
 protected:
  ChildSynthesis child{CLIPTALK_BINARY};
};

// The child makes what this process would: the same words at the same
// times, as long and as loud (the library varies its voice a little).
TEST_F(ChildSynthesisTest, MakesWhatTheLibraryMakesHere) {
  EspeakSynthesis here;
  ASSERT_EQ(child.sampleRate(), here.sampleRate());
  const Voice fast{300, 60};
  const Made inChild = make(child, kSentence, SynthesisEnd::completed, fast);
  const Made inProcess = make(here, kSentence, SynthesisEnd::completed, fast);
  ASSERT_EQ(inChild.words.size(), 9u);
  ASSERT_EQ(inChild.words.size(), inProcess.words.size());
  for (std::size_t i = 0; i < inChild.words.size(); ++i) {
    EXPECT_NEAR(inChild.words[i][0], inProcess.words[i][0], 20) << "word " << i << "'s time";
    EXPECT_EQ(inChild.words[i][1], inProcess.words[i][1]) << "word " << i << "'s place";
    EXPECT_EQ(inChild.words[i][2], inProcess.words[i][2]) << "word " << i << "'s length";
  }
  EXPECT_NEAR(inChild.seconds(), inProcess.seconds(), inProcess.seconds() * 0.05);
  EXPECT_NEAR(inChild.rms(), inProcess.rms(), inProcess.rms() * 0.15);
}

// The child is started with the voice_breaker library preloaded.
class ChildSynthesisBreakdown : public testing::TestWithParam<test::BreakingText> {
 protected:
  void SetUp() override { environment.set("LD_PRELOAD", VOICE_BREAKER_LIBRARY); }
  zax::test::ScopedEnvironment environment;
};

TEST_P(ChildSynthesisBreakdown, ATextThatKillsTheLibraryCostsThatTextAlone) {
  if (const auto why = test::whyNotBreaking(GetParam()); !why.empty()) GTEST_SKIP() << why;
  ChildSynthesis child{CLIPTALK_BINARY};
  ASSERT_GT(child.sampleRate(), 0);
  const pid_t first = child.child();
  ASSERT_GT(first, 0);
  make(child, GetParam().text, SynthesisEnd::failed);
  EXPECT_NE(child.child(), first) << "a new child is ready for the next text";
  EXPECT_GT(child.child(), 0);
  const Made next = make(child, kSentence);
  EXPECT_GT(next.seconds(), 2.0);
  EXPECT_EQ(next.words.size(), 9u);
}

INSTANTIATE_TEST_SUITE_P(Texts, ChildSynthesisBreakdown, testing::ValuesIn(test::kBreakingTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// A listener that wants no more stops the child between two pieces; what it
// made meanwhile is dropped, and the next text follows at once.
TEST_F(ChildSynthesisTest, ACutOffStopsTheTextAndTheNextFollows) {
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "This text goes on and on for a long while. ";
  Made cut;
  cut.stopAfterSamples = 4000;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(child.synthesize(longText, Voice{}, cut), SynthesisEnd::cutOff);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_LT(cut.sound.size(), 8000u) << "nothing after the stop reaches the listener";
  const Made next = make(child, "Next.");
  EXPECT_EQ(next.words.size(), 1u);
}

TEST(ChildSynthesis, OneThatCannotStartMakesNothing) {
  ChildSynthesis missing("/nonexistent/cliptalk");
  EXPECT_LE(missing.sampleRate(), 0);
  Made made;
  EXPECT_EQ(missing.synthesize(kSentence, Voice{}, made), SynthesisEnd::failed);
  EXPECT_TRUE(made.sound.empty());
}

}  // namespace
}  // namespace cliptalk
