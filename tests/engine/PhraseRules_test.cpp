#include "engine/PhraseRules.h"

#include <gtest/gtest.h>

#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

class PhraseRulesTest : public RuleFixture {
 protected:
  std::string phrases(const std::string& sentence) {
    applyPhraseRules(start(sentence));
    return state.phraseReply;
  }
};

TEST_F(PhraseRulesTest, EverySampleFiresItsRule) {
  const auto table = phraseRuleTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].number, static_cast<int>(i) + 1) << "rules are listed in their order";
  }
  expectSamplesFire(table, "phrase", applyPhraseRules);
}

TEST_F(PhraseRulesTest, PhrasesAppendInRuleOrderWithTheirDraws) {
  struct Case {
    const char* sentence;
    std::vector<double> draws;
    const char* reply;
  };
  // clang-format off
  const Case cases[] = {
      {"I WOULD LIKE TO SLEEP", {}, "@THEN WHY DON'T YOU DO IT?"},
      // Rule 1's phrase does not occur in the refusal.
      {"I WOULD NOT LIKE TO SLEEP", {}, "@WHY DON'T YOU WANT TO?"},
      // GUESS WHAT gets no shrug for its WHAT, but WHY still counts.
      {"GUESS WHAT", {}, "@I DON'T KNOW.  TELL ME."},
      {"GUESS WHAT, WHY NOT", {0.3},
       "@I DON'T KNOW.  TELL ME.@UHHH, I DON'T KNOW@I DON'T WANT TO TELL YOU."},
      // Shrug for WHAT (r x 4 = 3.6 -> 4), WHAT IF (r x 3 = 1.5 -> 2), then the dismissal.
      {"WHAT IF IT RAINS", {0.9, 0.5},
       "@I DON'T KNOW.  DO YOU?@WHAT IF THE SKY FALLS DOWN?"
       "@WHAT IF, WHAT IF, WHAT IF?  DON'T BET ON IT."},
      // One shrug however many question words; HOW is found inside SHOW.
      {"WHY, WHEN AND WHERE", {0.0}, "@I DON'T KNOW, NOR DO I CARE"},
      {"SHOW ME", {0.5}, "@UMMM, I DO NOT KNOW.@I DON'T WANT TO"},
      {"THEY ARE ALWAYS LATE", {}, "@ARE THEY REALLY?@WHY DO YOU THINK THEY ARE?"},
      {"MY BROTHER MADE ME LAUGH", {}, "@ARE YOU HAPPY BECAUSE OF THIS?"},
      {"THE CAT SAT ON THE MAT", {}, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (double r : c.draws) random.push(r);
    EXPECT_EQ(phrases(c.sentence), c.reply) << c.sentence;
  }
}

TEST_F(PhraseRulesTest, RemarkKeysAndTopicsAreLeftForWhatFollows) {
  struct Case {
    const char* sentence;
    const char* remarkKey;
    const char* topic;
  };
  const Case cases[] = {
      {"I WOULD LOVE TO FLY", "DOIT", ""}, {"I'M GOING HOME", "FN", ""},
      {"I EXPECT RAIN", "REASON", ""},     {"THEY'RE ALWAYS LATE", "REASON", ""},
      {"ANSWER ME", "", "ANSWERS"},        {"WHO IS YOUR PROGRAMMER", "", "MY PROGRAMMER"},
  };
  for (const auto& c : cases) {
    state.remarkTopic.clear();
    Press& p = start(c.sentence);
    p.work.topic.clear();
    applyPhraseRules(p);
    EXPECT_EQ(state.remarkTopic, c.remarkKey) << c.sentence;
    EXPECT_EQ(p.work.topic, c.topic) << c.sentence;
  }
}

}  // namespace
}  // namespace zax
