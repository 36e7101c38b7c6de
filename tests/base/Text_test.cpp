#include "base/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zax {
namespace {

TEST(Text, UpperCaseCoversTheAccentedLettersOfTheCodePage) {
  EXPECT_EQ(toUpper("hello, world 1!"), "HELLO, WORLD 1!");
  // e acute, a grave, s caron, oe, y diaeresis; division sign and sharp s stay.
  EXPECT_EQ(toUpper("\xE9\xE0\x9A\x9C\xFF\xF7\xDF"), "\xC9\xC0\x8A\x8C\x9F\xF7\xDF");
  EXPECT_EQ(toLower("\xC9\x8A\x9F"
                    "ABC"),
            "\xE9\x9A\xFF"
            "abc");
}

TEST(Text, TrimDropsOnlyBlanks) {
  EXPECT_EQ(trim("  HI THERE  "), "HI THERE");
  EXPECT_EQ(trim("   "), "");
  EXPECT_EQ(trim("\tHI\t"), "\tHI\t");
  EXPECT_EQ(upperTrim(" caf\xE9 "), "CAF\xC9");
}

TEST(Text, Utf8RoundTripsThroughTheCodePage) {
  const std::string utf8 = "caf\xC3\xA9 \xE2\x82\xAC 5 \xE2\x80\x9Cquoted\xE2\x80\x9D";
  const std::string cp1252 = utf8ToCp1252(utf8);
  EXPECT_EQ(cp1252, "caf\xE9 \x80 5 \x93quoted\x94");
  EXPECT_EQ(cp1252ToUtf8(cp1252), utf8);
}

TEST(Text, CharactersOutsideTheCodePageAndBrokenBytesBecomeQuestionMarks) {
  const struct {
    const char* name;
    std::string utf8;
    std::string cp1252;
    // clang-format off
  } cases[] = {
      {"a CJK character", "\xE4\xB8\xAD!", "?!"},
      {"an emoji", "\xF0\x9F\x98\x80", "?"},
      {"cut off in the middle", "A\xC3", "A?"},
      {"not UTF-8 at all", "\xFF\xFE" "B", "??B"},
      {"the smallest two-byte form", "\xC2\xA0", "\xA0"},
      {"overlong dots and slash", "\xC0\xAE\xC0\xAE\xC0\xAF" "X", "???X"},
      {"overlong in three bytes", "\xE0\x80\xAE/", "?/"},
      {"overlong in four bytes", "\xF0\x80\x80\xAF.", "?."},
      {"overlong NUL", "\xC0\x80" "A", "?A"},
      {"a high surrogate", "\xED\xA0\x80" "A", "?A"},
      {"a low surrogate", "\xED\xBF\xBF", "?"},
      {"the last code point", "\xF4\x8F\xBF\xBF", "?"},
      {"past U+10FFFF", "\xF4\x90\x80\x80" "A", "?A"},
      {"a lead byte past F4", "\xF7\xBF\xBF\xBF", "?"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.name;
}

// A line is cut between characters, each counted as the code page's
// conversion counts it, so the cut text converts to at most that many.
TEST(Text, FirstCharactersCutsBetweenCharactersAsTheConversionCountsThem) {
  const struct {
    const char* name;
    std::string utf8;
    std::size_t count;
    std::string kept;
    // clang-format off
  } cases[] = {
      {"shorter than the count", "AB", 3, "AB"},
      {"plain letters", "ABCD", 2, "AB"},
      {"two-byte letters", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
      {"a four-byte character is one", "\xF0\x9F\x98\x80" "AB", 2, "\xF0\x9F\x98\x80" "A"},
      {"an overlong form is one", "\xC0\xAE" "AB", 2, "\xC0\xAE" "A"},
      {"each byte of no character is one", "\xFF\xC3" "A", 2, "\xFF\xC3"},
      {"none", "AB", 0, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(firstCharacters(c.utf8, c.count), c.kept) << c.name;
    EXPECT_EQ(utf8ToCp1252(firstCharacters(c.utf8, c.count)).size(),
              std::min(c.count, utf8ToCp1252(c.utf8).size()))
        << c.name;
  }
}

TEST(Text, CounterTextsReadAsNumbers) {
  EXPECT_EQ(numberValue("12"), 12);
  EXPECT_EQ(numberValue(" -1 "), -1);
  EXPECT_EQ(numberValue(""), 0);
  EXPECT_EQ(numberValue("N/A"), 0);
  EXPECT_EQ(numberText(-1), "-1");
}

}  // namespace
}  // namespace zax
