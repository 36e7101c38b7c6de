// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "speechclient/SpeechRoute.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zax {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// A desktop session, as far as the way of a spoken text goes: whether it
// has a session bus, whether the program started a speech program, and
// when the speech program's name has an owner on the bus.
struct Desktop {
  bool onBus = true;
  std::optional<milliseconds> started;  // the program started a speech program
  milliseconds ownerFrom = milliseconds::max();
  milliseconds ownerUntil = milliseconds::max();
  bool ownerTakesSpeak = true;  // false: an older speech program, without Speak
  // When the program is told of that owner (its bus signal can come late).
  std::optional<milliseconds> ownerToldAt;
  std::optional<milliseconds> startedAgain;            // a speech program started once more
  milliseconds secondOwnerFrom = milliseconds::max();  // and on the bus from then on
};

// Where the texts handed over at the given times went, in 100 ms steps:
// "bus TEXT@MS" spoken over the bus, "clipboard TEXT@MS" put on the
// clipboard; a text that went nowhere leaves no trace.
std::string whereTextsWent(const Desktop& desktop,
                           const std::map<milliseconds, std::string>& texts) {
  const SpeechRoute::Time zero{};
  SpeechRoute route(desktop.onBus);
  std::string trace;
  auto ownerAt = [&](milliseconds at) {
    return (desktop.ownerFrom <= at && at < desktop.ownerUntil) || desktop.secondOwnerFrom <= at;
  };
  // The bus answers at once, as the bus daemon does for a name without owner.
  auto deliver = [&](SpeechDelivery delivery, milliseconds at, auto& again) -> void {
    const std::string when = "@" + std::to_string(at.count()) + " ";
    if (delivery.way == SpeechWay::clipboard) trace += "clipboard " + delivery.text + when;
    if (delivery.way != SpeechWay::bus) return;
    BusAnswer answer = BusAnswer::noSpeaker;
    if (ownerAt(at)) answer = desktop.ownerTakesSpeak ? BusAnswer::spoken : BusAnswer::refused;
    if (answer == BusAnswer::spoken) trace += "bus " + delivery.text + when;
    again(route.busAnswered(answer, delivery.text, zero + at), at, again);
  };
  for (milliseconds at = 0ms; at <= 8000ms; at += 100ms) {
    if (desktop.started == at || desktop.startedAgain == at) route.speechProgramStarted(zero + at);
    if (desktop.ownerToldAt.value_or(desktop.ownerFrom) == at || desktop.secondOwnerFrom == at) {
      deliver(route.speakerAppeared(), at, deliver);
    }
    if (auto text = texts.find(at); text != texts.end()) {
      deliver(route.textToSpeak(text->second), at, deliver);
    }
    if (const auto until = route.waitingUntil(); until && *until <= zero + at) {
      deliver(route.waitOver(zero + at), at, deliver);
    }
  }
  if (!trace.empty()) trace.pop_back();
  return trace;
}

TEST(SpeechRouteTest, ATextGoesOverTheBusOnTheClipboardOrNowhere) {
  struct Row {
    const char* name;
    Desktop desktop;
    std::map<milliseconds, std::string> texts;
    const char* went;
  };
  // clang-format off
  const Row rows[] = {
      {"the speech program answers on the bus: spoken there, the clipboard kept",
       {.started = 0ms, .ownerFrom = 300ms}, {{1000ms, "hi"}}, "bus hi@1000"},
      {"one the user started, on the bus: spoken there",
       {.ownerFrom = 0ms}, {{1000ms, "hi"}}, "bus hi@1000"},
      {"a speech program on the bus without Speak (an older one): the clipboard",
       {.started = 0ms, .ownerFrom = 300ms, .ownerTakesSpeak = false}, {{1000ms, "hi"}},
       "clipboard hi@1000"},
      {"no speech program at all: nowhere",
       {}, {{1000ms, "hi"}, {7000ms, "ho"}}, ""},
      {"no session bus, a speech program started: the clipboard",
       {.onBus = false, .started = 0ms}, {{1000ms, "hi"}}, "clipboard hi@1000"},
      {"no session bus and none started: nowhere",
       {.onBus = false}, {{1000ms, "hi"}}, ""},
      {"just started, on the bus a moment later: the text waits and is spoken there",
       {.started = 0ms, .ownerFrom = 2000ms}, {{500ms, "hello, i am omni zax."}},
       "bus hello, i am omni zax.@2000"},
      {"only the newest waiting text is spoken",
       {.started = 0ms, .ownerFrom = 2000ms}, {{500ms, "hi"}, {800ms, "ho"}}, "bus ho@2000"},
      {"started and never on the bus (another program): the clipboard, after the wait",
       {.started = 0ms}, {{500ms, "hi"}, {6000ms, "ho"}}, "clipboard hi@5000 clipboard ho@6000"},
      {"the started one spoke on the bus and has left: nowhere",
       {.started = 0ms, .ownerFrom = 300ms, .ownerUntil = 3000ms},
       {{1000ms, "hi"}, {4000ms, "ho"}}, "bus hi@1000"},
      {"the started one came on the bus and left before any text: nowhere",
       {.started = 0ms, .ownerFrom = 300ms, .ownerUntil = 600ms}, {{1000ms, "hi"}}, ""},
      {"a newer text spoken on the bus while an older one waits: the older one is dropped",
       {.started = 0ms, .ownerFrom = 1000ms, .ownerToldAt = 6000ms},
       {{500ms, "hi"}, {1500ms, "ho"}}, "bus ho@1500"},
      {"one started again after the first has left: its texts wait for it",
       {.started = 0ms, .ownerFrom = 300ms, .ownerUntil = 1000ms, .startedAgain = 2000ms,
        .secondOwnerFrom = 3000ms},
       {{2500ms, "ho"}}, "bus ho@3000"},
  };
  // clang-format on
  for (const Row& row : rows)
    EXPECT_EQ(whereTextsWent(row.desktop, row.texts), row.went) << row.name;
}

// A speech program heard on the bus that leaves without saying it closes
// (killed) is started again at the next text, three times a session; one
// that closed by choice, or was never heard, is not.
TEST(SpeechRouteTest, ASpeechProgramThatDiedIsStartedAgainThreeTimesASession) {
  const SpeechRoute::Time zero{};
  const auto textAfterLeaving = [&](SpeechRoute& route, bool byChoice) {
    route.speakerLeft(byChoice);
    return route.textToSpeak("hi").way;
  };
  SpeechRoute route(true);
  route.speechProgramStarted(zero);
  route.speakerAppeared();
  for (int restart = 1; restart <= kMostSpeechProgramRestarts; ++restart) {
    EXPECT_EQ(textAfterLeaving(route, false), SpeechWay::restart) << "restart " << restart;
    EXPECT_EQ(route.textToSpeak("ho").way, SpeechWay::bus) << "once is enough";
    route.speechProgramStarted(zero);
    route.speakerAppeared();
  }
  EXPECT_EQ(textAfterLeaving(route, false), SpeechWay::bus) << "no more restarts";

  SpeechRoute closed(true);
  closed.speakerAppeared();
  EXPECT_EQ(textAfterLeaving(closed, true), SpeechWay::bus);
  SpeechRoute neverHeard(true);
  EXPECT_EQ(textAfterLeaving(neverHeard, false), SpeechWay::bus);
}

}  // namespace
}  // namespace zax
