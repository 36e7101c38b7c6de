// The table of sentence rules: every rule in order, and every sample fires its rule.

#include "engine/SentenceRuleTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/SentencePass.h"

namespace zax {
namespace {

TEST(SentenceRuleTable, HoldsRules1To234InOrder) {
  int expected = 1;
  for (const auto part : sentenceRuleTable()) {
    for (const SentenceRule& rule : part) {
      EXPECT_EQ(rule.row.number, expected) << "the rule after rule " << expected - 1;
      // Goes on from the number found, so one gap is reported once and not again for every later
      // rule.
      expected = rule.row.number + 1;
    }
  }
  // One past the last rule. This catches rules missing at the end, which the loop can't notice.
  EXPECT_EQ(expected, 235);
}

TEST(SentenceRuleTable, EverySampleFiresItsOwnRule) {
  for (const auto part : sentenceRuleTable()) {
    for (const SentenceRule& rule : part) {
      test::SentencePass pass;
      pass.run(rule.row.sample);
      const std::vector<int> fired = pass.fired();
      // A sample may fire other rules too, so its own number need only be among them.
      EXPECT_NE(std::find(fired.begin(), fired.end(), rule.row.number), fired.end())
          << "rule " << rule.row.number << " sample \"" << rule.row.sample << "\"";
    }
  }
}

}  // namespace
}  // namespace zax
