#include "base/Keywords.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zax {
namespace {

TEST(IndexedText, HoldsAnswersAsThePlainKeywordSearch) {
  const struct {
    const char* name;
    const char* text;
    const char* keyword;
    bool found;
  } rows[] = {
      {"inside a word", "I KNOW", "NO", true},
      {"the empty keyword", "HELLO", "", true},
      {"the empty keyword in the empty text", "", "", true},
      {"longer than the text", "HI", "HIS", false},
      {"one character there", "WHY?", "?", true},
      {"one character missing", "WHY.", "?", false},
      {"at the very start", "YES SIR", "YES", true},
      {"at the very end", "SAY YES", "YES", true},
      {"both end pairs there, the whole not", "NO ON", "NOON", false},
      {"blanks belong to the keyword", "I AM", " AM", true},
      {"blanks belong to the keyword, missing", "I'M", " AM", false},
      // 'a' and '!' share their six low bits: the index lets "!b" through
      // to the search, which says no.
      {"a pair sharing another's bits", "ab", "!\"", false},
      {"lower case is another character", "hello", "HELLO", false},
      {"the code page's high characters", "CAF\xC9 \xC9T\xC9", "\xC9T", true},
  };
  for (const auto& row : rows) {
    const IndexedText text(row.text);
    EXPECT_EQ(text.holds(row.keyword), row.found) << row.name;
    EXPECT_EQ(findKeyword(row.text, row.keyword), row.found) << row.name;
  }
}

TEST(IndexedText, AgreesWithThePlainSearchOnManyTextsAndKeywords) {
  // Short texts and keywords over a small alphabet, so that most keywords
  // share pairs with the texts; upper and lower case and a high character
  // make pairs that share their bits.
  const std::string alphabet = "AB .!ab\xC9";
  std::mt19937 draw(2026);
  auto randomText = [&](std::size_t most) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, most)(draw), ' ');
    for (char& c : text) c = alphabet[draw() % alphabet.size()];
    return text;
  };
  IndexedText text;
  for (int round = 0; round < 2000; ++round) {
    const std::string plain = randomText(12);
    text = plain;  // the same object each time: nothing of the last text may stay
    for (int k = 0; k < 20; ++k) {
      const std::string keyword = randomText(5);
      ASSERT_EQ(text.holds(keyword), findKeyword(plain, keyword))
          << "text \"" << plain << "\", keyword \"" << keyword << "\"";
    }
  }
}

TEST(IndexedText, AnotherTextReplacesTheIndexWhole) {
  IndexedText text("HELLO THERE");
  EXPECT_TRUE(text.holds("THE"));
  text = "ABC";
  EXPECT_EQ(text.str(), "ABC");
  EXPECT_FALSE(text.holds("TH"));
  EXPECT_FALSE(text.holds("E"));
  EXPECT_TRUE(findAll(text, {"AB", "BC"}));
  EXPECT_FALSE(findAny(text, {"HE", "LO"}));
}

}  // namespace
}  // namespace zax
