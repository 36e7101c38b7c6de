#include "desktop/VoiceFollower.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zax {
namespace {

using namespace std::chrono_literals;
using Time = VoiceFollower::Time;

// One moment of a reply: something the speech program or the window does,
// at a time after the reply was handed over.
struct Step {
  std::chrono::milliseconds at;
  std::function<void(VoiceFollower&, Time)> happens;
};

Step started(std::chrono::milliseconds at, unsigned utterance) {
  return {at, [utterance](VoiceFollower& f, Time now) { f.soundStarted(utterance, now); }};
}
Step word(std::chrono::milliseconds at, unsigned utterance) {
  return {at, [utterance](VoiceFollower& f, Time) { f.wordHeard(utterance); }};
}
Step ended(std::chrono::milliseconds at, unsigned utterance, bool cutOff = false) {
  return {at, [=](VoiceFollower& f, Time now) { f.soundEnded(utterance, cutOff, now); }};
}
Step handedOver(std::chrono::milliseconds at) {
  return {at, [](VoiceFollower& f, Time now) { f.replyHandedOver(now); }};
}
Step gone(std::chrono::milliseconds at) {
  return {at, [](VoiceFollower& f, Time) { f.speechProgramGone(); }};
}

// The cues of face ticks every 100 ms from the hand-over to `until`, with
// the steps happening between the ticks: "." unknown, "s" speaking, "w" a
// word begun, "e" ended.
std::string cues(const std::vector<Step>& steps, std::chrono::milliseconds until) {
  const Time start{};
  VoiceFollower follower;
  follower.replyHandedOver(start);
  std::string seen;
  std::size_t next = 0;
  for (auto tick = 50ms; tick < until; tick += 100ms) {
    for (; next < steps.size() && steps[next].at < tick; ++next) {
      steps[next].happens(follower, start + steps[next].at);
    }
    const VoiceCue cue = follower.takeCue(start + tick);
    const char marks[] = {'.', 's', 'e'};
    seen += cue.wordBegan ? 'w' : marks[static_cast<int>(cue.voice)];
  }
  return seen;
}

TEST(VoiceFollowerTest, TheReplysVoiceIsFollowedFromItsStartToItsEnd) {
  struct Row {
    const char* name;
    std::vector<Step> steps;
    const char* seen;
  };
  // clang-format off
  const Row rows[] = {
      {"no voice at all: counted steps", {}, "........"},
      {"a voice heard, words and all, then its end",
       {started(400ms, 7), word(400ms, 7), word(620ms, 7), ended(1000ms, 7)}, "....wswssse."},
      {"a voice that goes on long past the wait for its start",
       {started(300ms, 7), ended(2000ms, 7)}, "...ssssssssssssssssse.."},
      {"a voice starting after the wait: not followed",
       {started(1520ms, 7), ended(2400ms, 7)}, "........................"},
      {"a word or an end of another voice: not followed",
       {started(300ms, 7), word(500ms, 8), ended(700ms, 8)}, "...sssss"},
      {"cut off by a newer text: the newer one's voice goes on at once",
       {started(300ms, 7), ended(600ms, 7, true), started(610ms, 8), ended(900ms, 8)},
       "...sssssse.."},
      {"cut off and nothing after it: the face rests",
       {started(300ms, 7), ended(600ms, 7, true)}, "...ssse......."},
      {"the speech program leaves mid-voice: its voice has ended",
       {started(300ms, 7), gone(500ms)}, "...sse...."},
      {"the speech program leaves while no voice is followed: nothing ended",
       {gone(300ms)}, "......"},
      {"an end told again after the voice's end: nothing more ended",
       {started(300ms, 7), ended(600ms, 7), ended(800ms, 7)}, "...ssse...."},
      {"an end before any voice: nothing ended", {ended(300ms, 0)}, "......"},
      {"a second reply drops the voice of the first",
       {started(300ms, 7), handedOver(500ms), ended(700ms, 7, true), started(800ms, 8)},
       "...ss...ssss"},
  };
  // clang-format on
  for (const Row& row : rows) {
    const auto length = std::chrono::milliseconds(100 * std::string_view(row.seen).size());
    EXPECT_EQ(cues(row.steps, length), row.seen) << row.name;
  }
}

}  // namespace
}  // namespace zax
