#include "knowledge/TriggerMatcher.h"

#include <gtest/gtest.h>

namespace zax {
namespace {

TEST(TriggerMatcher, TheLineLosesItsTrailingMarksButNotItsBlanks) {
  EXPECT_EQ(withoutEndMarks("HELLO THERE!?!"), "HELLO THERE");
  EXPECT_EQ(withoutEndMarks("HELLO THERE !"), "HELLO THERE ");
  EXPECT_EQ(withoutEndMarks("WHAT?. NOW..."), "WHAT?. NOW");
  EXPECT_EQ(withoutEndMarks("?!."), "");
}

TEST(TriggerMatcher, SentencesMatchWholePhrasesAnywhere) {
  const struct {
    const char* line;  // already without its end marks
    RecordKind kind;
    const char* trigger;
    bool matches;
  } cases[] = {
      {"HELLO THERE", RecordKind::sentence, "HELLO THERE", true},
      {"HELLO THERE FRIEND", RecordKind::sentence, "HELLO THERE", false},
      {"HELLO THERE ", RecordKind::sentence, "HELLO THERE", false},
      {"HOW ARE YOU", RecordKind::sentence, "HOW ARE YOU", true},
      {"HOW ARE YOU TODAY", RecordKind::sentence, "HOW ARE YOU", false},
      {"", RecordKind::sentence, "", true},
      {"HI", RecordKind::sentence, "", false},
      {"CATALOG", RecordKind::phrase, "CAT", true},
      {"I SAW A CAT", RecordKind::phrase, "CAT", true},
      {"I SAW A DOG", RecordKind::phrase, "CAT", false},
      {"ANYTHING AT ALL", RecordKind::phrase, "", true},
      {"I SAW A CAT", RecordKind::phrase, "cat", false},
      {"HI", RecordKind::phrase, "HI THERE", false},
      {"I SAW A CAT", RecordKind::other, "CAT", false},
  };
  for (const auto& c : cases) {
    const TriggerMatcher matcher(c.line);
    EXPECT_EQ(matcher.matches(c.kind, c.trigger), c.matches) << c.line << " / " << c.trigger;
    // The quick test never throws out a trigger that matches.
    if (c.matches) {
      EXPECT_TRUE(matcher.mayMatch(c.trigger, std::string_view(c.trigger).size())) << c.trigger;
    }
  }
}

TEST(TriggerMatcher, TheQuickTestKeepsEveryPieceOfTheLineAndDropsMostOthers) {
  const std::string line = "I THINK THE WEATHER IS NICE TODAY AND MY CAT LIKES TO SLEEP";
  const TriggerMatcher matcher(line);
  for (std::size_t from = 0; from < line.size(); ++from) {
    for (std::size_t length = 0; from + length <= line.size(); ++length) {
      ASSERT_TRUE(matcher.mayMatch(line.data() + from, length)) << line.substr(from, length);
    }
  }
  EXPECT_FALSE(matcher.mayMatch("ZEBRAS AND GIRAFFES", 19));
  EXPECT_FALSE(matcher.mayMatch("THE WEATHER IS NICE TODAY AND MY CAT LIKES TO SLEEP A LOT", 57));
}

}  // namespace
}  // namespace zax
