/*
 * Checks that the sum rules answer with a guess or a plain refusal, using queued random draws so
 * that the guessed numbers are known, and that they leave the sums question pending.
 */
#include <gtest/gtest.h>

#include "engine/FollowUps.h"
#include "engine/SumRules.h"
#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

class SumRulesTest : public RuleFixture {};

TEST_F(SumRulesTest, EverySampleFiresItsRule) { expectSamplesFire(sumTable(), "sums", sumRules); }

TEST_F(SumRulesTest, AGuessIsWrittenAfterTwoBlanksAndAwaitsAnAnswer) {
  struct Case {
    const char* sentence;
    std::vector<double> draws;  // the guess is int(r x 1000)
    const char* reply;
  };
  // In the first row 0.0425 x 1000 is 42.5, cut to 42; 0.9999 gives 999, not 1000, because nothing
  // is rounded.
  const Case cases[] = {
      {"WHAT IS 2 PLUS 2", {0.0425}, "@I'M NOT REAL GOOD AT MATH, BUT IS IT  42?"},
      {"WHAT IS 9 - 3", {0.9999}, "@IS IT  999?"},
      {"2 + 2", {}, "@I NEVER PAID ATTENSION IN MATH CLASS.  I DON'T KNOW ANY MATH"},
      // Every sum found gets its own guess.
      {"6 DIVIDED BY 2 X 3",
       {0.001, 0.5},
       "@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT  1?"
       "@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT  500?"},
  };
  for (const auto& c : cases) {
    for (double r : c.draws) random.push(r);
    // Cleared first, so the code found afterwards comes from this sentence, even for 2 + 2, which
    // gets no guess.
    state.set(Slot::pendingQuestion, "0");
    Press& p = start(c.sentence);
    sumRules(p);
    EXPECT_EQ(p.reply, c.reply) << c.sentence;
    EXPECT_EQ(state.number(Slot::pendingQuestion), kSumsQuestionCode) << c.sentence;
  }
}

}  // namespace
}  // namespace zax
