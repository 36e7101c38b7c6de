#pragma once
// Rule groups run on their own: a press on one sentence, with the engine's
// fakes, and the walk that checks every row's sample fires its row.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "engine/RuleGroup.h"
#include "support/EngineFixture.h"

namespace zax::test {

class RuleFixture : public EngineFixture {
 protected:
  /// A fresh press of the user BOB on `sentence`, with an empty R (so that R
  /// is just what the rules append) and a trace that holds just this sentence.
  Press& start(const std::string& sentence, const std::string& reply = "") {
    trace.clear();
    trace.beginSentence(sentence);
    current.emplace(Press{state, host, chat, random, clock, engine.config(), knowledge, &trace});
    current->work.gender = state.text(Slot::gender);
    current->userName = "BOB";
    current->sentence = sentence;
    current->reply = reply;
    return *current;
  }

  /// Runs `group` on every row's sample and expects the trace to name the row
  /// under `pass`.
  void expectSamplesFire(std::span<const GroupRule> rows, std::string_view pass,
                         void (*group)(Press&)) {
    ASSERT_FALSE(rows.empty());
    for (const GroupRule& row : rows) {
      ASSERT_FALSE(row.sample.empty()) << ruleId(row);
      group(start(std::string(row.sample)));
      const std::string id = std::string(pass) + " " + ruleId(row);
      EXPECT_TRUE(trace.hasFired(id)) << id << " on \"" << row.sample << "\"";
    }
  }

  KnowledgeLookup knowledge;
  std::optional<Press> current;
};

}  // namespace zax::test
