#include "speechclient/VoiceFollower.h"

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
  return {at, [utterance](VoiceFollower& f, Time now) { f.wordHeard(utterance, now); }};
}
Step ended(std::chrono::milliseconds at, unsigned utterance, bool cutOff = false) {
  return {at, [=](VoiceFollower& f, Time now) { f.soundEnded(utterance, cutOff, now); }};
}
// A reply of 40 characters: its voice may last 13 s.
constexpr std::size_t kReplyLength = 40;

Step handedOver(std::chrono::milliseconds at) {
  return {at, [](VoiceFollower& f, Time now) { f.replyHandedOver(now, kReplyLength); }};
}
Step gone(std::chrono::milliseconds at) {
  return {at, [](VoiceFollower& f, Time) { f.speechProgramGone(); }};
}

// The cues of face ticks every 100 ms (at 50, 150, ... ms) from the
// hand-over of a reply of `spokenLength` characters to `until`, with the
// steps happening between the ticks: "." unknown, "s" speaking, "w" a word
// begun, "e" ended.
std::string cues(const std::vector<Step>& steps, std::chrono::milliseconds until,
                 std::size_t spokenLength = kReplyLength) {
  const Time start{};
  VoiceFollower follower;
  follower.replyHandedOver(start, spokenLength);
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

// A voice that never ends (its speech program hangs, or a sender that is no
// speech program told its start) stops being followed: when it has been
// silent too long, or has lasted far longer than the reply could take.
TEST(VoiceFollowerTest, AFollowedVoiceIsOverWhenSilentOrFarTooLong) {
  struct Row {
    const char* name;
    std::size_t spokenLength;
    std::vector<Step> steps;
    int endedAtMs;  // the tick that tells the end; -1: none within 9 s
  };
  // The start of `utterance` at `from` and its words every 500 ms until `to`,
  // then what follows.
  auto voice = [](unsigned utterance, int from, int to, std::vector<Step> then = {}) {
    std::vector<Step> steps{started(std::chrono::milliseconds(from), utterance)};
    for (int at = from; at < to; at += 500) {
      steps.push_back(word(std::chrono::milliseconds(at), utterance));
    }
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
  };
  auto after = [](Step first, std::vector<Step> then) {
    then.insert(then.begin(), std::move(first));
    return then;
  };
  // clang-format off
  const Row rows[] = {
      {"a start and nothing more: over 4 s after it", 40, {started(300ms, 7)}, 4350},
      {"silent after its last word: over 4 s after it", 40, voice(7, 300, 2000), 5850},
      {"words all along, then its end: followed to the end", 40,
       voice(7, 300, 8000, {ended(8020ms, 7)}), 8050},
      {"a voice as long as its reply may take: not cut short", 20,
       voice(7, 300, 7500, {ended(7520ms, 7)}), 7550},
      {"words without end for a reply of 8 characters: over 5 s after its start", 8,
       voice(7, 300, 9000), 5350},
      {"a cut-off voice's successor counts from its own start", 8,
       voice(7, 300, 3000, after(ended(3000ms, 7, true), voice(8, 3010, 9000))), 8050},
  };
  // clang-format on
  for (const Row& row : rows) {
    const std::string seen = cues(row.steps, 9000ms, row.spokenLength);
    const auto end = seen.find('e');
    EXPECT_EQ(end == std::string::npos ? -1 : static_cast<int>(50 + 100 * end), row.endedAtMs)
        << row.name << ": " << seen;
  }
}

}  // namespace
}  // namespace zax
