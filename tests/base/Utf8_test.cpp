// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace zax {
namespace {

TEST(Utf8, EachFormIsReadAsACharacterOrAsNone) {
  struct Row {
    const char* name;
    std::string text;
    std::size_t length;  // 0: no character starts the text
    bool valid;
    char32_t codePoint;
  };
  // clang-format off
  const Row rows[] = {
      {"the last of one byte", "\x7F", 1, true, 0x7F},
      {"the first of two bytes", "\xC2\x80", 2, true, 0x80},
      {"the last of two bytes", "\xDF\xBF", 2, true, 0x7FF},
      {"the first of three bytes", "\xE0\xA0\x80", 3, true, 0x800},
      {"the last before the surrogates", "\xED\x9F\xBF", 3, true, 0xD7FF},
      {"the first after them", "\xEE\x80\x80", 3, true, 0xE000},
      {"the first of four bytes", "\xF0\x90\x80\x80", 4, true, 0x10000},
      {"the last code point", "\xF4\x8F\xBF\xBF", 4, true, 0x10FFFF},
      {"overlong in two bytes", "\xC1\xBF", 2, false, 0x7F},
      {"overlong in three bytes", "\xE0\x9F\xBF", 3, false, 0x7FF},
      {"overlong in four bytes", "\xF0\x8F\xBF\xBF", 4, false, 0xFFFF},
      {"the first surrogate", "\xED\xA0\x80", 3, false, 0xD800},
      {"the last surrogate", "\xED\xBF\xBF", 3, false, 0xDFFF},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 4, false, 0x110000},
      {"a lone continuation byte", "\x80", 0, false, 0},
      {"no continuation where one belongs", "\xC3" "A", 0, false, 0},
      {"cut short", "\xE2\x82", 0, false, 0},
      {"a byte that starts nothing", "\xF8\x88\x80\x80\x80", 0, false, 0},
      {"nothing", "", 0, false, 0},
  };
  // clang-format on
  for (const Row& row : rows) {
    const Utf8Character character = firstUtf8Character(row.text);
    EXPECT_EQ(character.length, row.length) << row.name;
    EXPECT_EQ(character.valid, row.valid) << row.name;
    if (row.length > 0) EXPECT_EQ(character.codePoint, row.codePoint) << row.name;
  }
}

// What a stream split in a character holds back until the rest comes.
TEST(Utf8, OnlyTheStartOfACharacterIsUnfinished) {
  struct Row {
    const char* name;
    std::string text;
    bool unfinished;
  };
  const Row rows[] = {
      {"a lead byte alone", "\xE2", true},
      {"two of three bytes", "\xE2\x82", true},
      {"three of four bytes", "\xF0\x9F\x98", true},
      {"a whole character", "\xE2\x82\xAC", false},
      {"a plain letter", "A", false},
      {"a lone continuation byte", "\x80", false},
      {"a letter where a continuation belongs",
       "\xE2"
       "A",
       false},
      {"a byte that starts nothing", "\xFF", false},
      {"nothing", "", false},
  };
  for (const Row& row : rows) EXPECT_EQ(isUnfinishedUtf8(row.text), row.unfinished) << row.name;
}

}  // namespace
}  // namespace zax
