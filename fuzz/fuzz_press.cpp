// Whole OK presses with a fake host: whatever is typed, and whatever the
// knowledge files and the program list hold, a press ends with a reply
// fit to show and counters that still read as numbers.
//
// Input: up to eight typed lines, then after a NUL byte the bytes of
// LEARN.DAT, after another those of PROGRAMS.DAT.

#include <string>

#include "base/Text.h"
#include "engine/ReplyPipeline.h"
#include "fuzz/FuzzSupport.h"
#include "support/BasicEngineHost.h"
#include "support/FixedClock.h"

namespace {

using zax::fuzz::check;

constexpr int kMostPresses = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view input = zax::fuzz::bytesOf(data, size);
  std::string_view typed = zax::fuzz::takeUntil(input, '\0');
  const std::string_view learned = zax::fuzz::takeUntil(input, '\0');
  const std::string_view programs = input;

  const auto folder = zax::fuzz::scratchFolder() / "press";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  if (!learned.empty()) zax::fuzz::writeFile(folder / "LEARN.DAT", learned);
  if (!programs.empty()) zax::fuzz::writeFile(folder / "PROGRAMS.DAT", programs);

  zax::ConversationState state;
  zax::BasicEngineHost host;
  zax::ChatModel chat;
  chat.personName = "BOB";
  zax::ClockRandom random(size);
  zax::FixedClock clock({2026, 12, 14, 14, 5, 9});
  zax::EngineConfig config;
  config.folders.working = folder;
  zax::Engine engine(state, host, chat, random, clock, config);
  state.set(zax::Slot::gender, "M");

  for (int presses = 0; presses < kMostPresses && !typed.empty(); ++presses) {
    const std::string_view line = zax::fuzz::takeUntil(typed, '\n');
    host.inputAnswers = {"ALICE"};
    const zax::Outcome outcome = engine.pressOk(line, chat.personName);
    if (outcome.programEnds) {
      check(!outcome.endMessage.empty(), "a program end says why");
      break;
    }
    check(!outcome.display.empty(), "every press shows a reply");
    check(outcome.display.find('@') == std::string::npos, "no segment mark is shown");
    check(outcome.spoken.find('@') == std::string::npos, "no segment mark is spoken");
    for (const auto& counter : zax::kMoodCounters) {
      const std::string& text = state.text(counter.slot);
      check(zax::numberText(zax::numberValue(text)) == text, "a counter reads as its number");
    }
  }
  return 0;
}
