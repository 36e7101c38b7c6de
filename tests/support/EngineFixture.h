#pragma once
// An engine with recording fakes: a recording host, the chat's names and
// switches, scripted random numbers, a fixed clock and a temporary working
// folder.

#include <gtest/gtest.h>

#include <string>

#include "engine/ReplyPipeline.h"
#include "support/BasicEngineHost.h"
#include "support/FixedClock.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"

namespace zax::test {

/// The display text with its line breaks shown as "|".
inline std::string lines(const Outcome& outcome) {
  std::string text = outcome.display;
  for (char& c : text) {
    if (c == '\r') c = '|';
  }
  return text;
}

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() : engine(state, host, chat, random, clock, makeConfig()) {
    chat.personName = "BOB";
    state.set(Slot::gender, "M");
    engine.setTrace(&trace);
  }

  EngineConfig makeConfig() {
    EngineConfig config;
    config.folders.working = folder.path();
    config.homePageAddress = "https://omnizax.example.org/";
    return config;
  }

  /// One OK press with the user BOB; the trace holds just this press.
  Outcome press(const std::string& line) {
    trace.clear();
    return engine.pressOk(line, chat.personName);
  }

  TempFolder folder;
  ConversationState state;
  BasicEngineHost host;
  ChatModel chat;  ///< the chat's names and switches: BOB, every switch on
  ScriptedRandom random;
  FixedClock clock{{2026, 12, 14, 14, 5, 9}};
  Trace trace;
  Engine engine;
};

}  // namespace zax::test
