#include "engine/Text.h"

#include <gtest/gtest.h>

namespace zax {
namespace {

TEST(Text, UpperCaseCoversTheAccentedLettersOfTheCodePage) {
  EXPECT_EQ(toUpper("hello, world 1!"), "HELLO, WORLD 1!");
  // e acute, a grave, s caron, oe, y diaeresis; division sign and sharp s stay.
  EXPECT_EQ(toUpper("\xE9\xE0\x9A\x9C\xFF\xF7\xDF"), "\xC9\xC0\x8A\x8C\x9F\xF7\xDF");
  EXPECT_EQ(toLower("\xC9\x8A\x9F" "ABC"), "\xE9\x9A\xFF" "abc");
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
  EXPECT_EQ(utf8ToCp1252("\xE4\xB8\xAD!"), "?!");          // a CJK character
  EXPECT_EQ(utf8ToCp1252("\xF0\x9F\x98\x80"), "?");        // an emoji
  EXPECT_EQ(utf8ToCp1252("A\xC3"), "A?");                  // cut off in the middle
  EXPECT_EQ(utf8ToCp1252("\xFF\xFE" "B"), "??B");          // not UTF-8 at all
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
