#pragma once
// The sentence rules pass on its own: one sentence at a time, with a
// recording host, scripted random numbers, a fixed clock and a trace.

#include <string>
#include <string_view>
#include <vector>

#include "engine/KnowledgeLookup.h"
#include "engine/SentenceRules.h"
#include "support/BasicEngineHost.h"
#include "support/FixedClock.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"

namespace zax::test {

class SentencePass {
 public:
  /// Automatic learning is off unless a test turns it on, so that a sentence
  /// gets the rules' own reply; favouriteTopic starts as "BEFORE" and no
  /// question is pending.
  SentencePass() {
    config.folders.working = folder.path();
    config.homePageAddress = "https://omnizax.example.org/";
    chat.automaticLearning = false;
    state.set(Slot::favouriteTopic, "BEFORE");
    state.set(Slot::pendingQuestion, "0");
  }

  /// Runs the pass on `sentence` for the user BOB.
  void run(std::string_view sentence) {
    Press press{state, host, chat, random, clock, config, knowledge, &trace};
    press.work = work;
    press.userName = "BOB";
    press.sentence = sentence;
    trace.beginSentence(sentence);
    applySentenceRules(press);
  }

  /// The numbers of the sentence rules that fired on the last sentence, in order.
  std::vector<int> fired() const {
    std::vector<int> numbers;
    if (trace.sentences().empty()) return numbers;
    constexpr std::string_view kPass = "sentence ";
    for (const std::string& rule : trace.sentences().back().rules) {
      if (rule.starts_with(kPass)) numbers.push_back(std::stoi(rule.substr(kPass.size())));
    }
    return numbers;
  }

  const std::string& passReply() const { return state.text(Slot::passReply); }

  TempFolder folder;
  ConversationState state;
  BasicEngineHost host;
  ChatModel chat;
  ScriptedRandom random;
  FixedClock clock{{2026, 12, 14, 14, 5, 9}};
  EngineConfig config;
  KnowledgeLookup knowledge;
  Trace trace;
  WorkingValues work;  ///< the press's working copies
};

}  // namespace zax::test
