// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "SpokenText.h"

#include <gtest/gtest.h>

namespace cliptalk {
namespace {

// Broken UTF-8 turns into one blank per byte, while a well-formed control turns into one blank
// however many bytes encode it: the cut-off E2 82 gives two blanks, but C2 85 gives one.
TEST(SpokenText, ControlCharactersAndBrokenBytesBecomeBlanks) {
  struct Row {
    const char* name;
    // A std::string, so that a row can hold a zero byte; such a row must pass its length (10
    // below), or the text would end at the zero.
    std::string text;
    std::string speakable;
  };
  // Literals are split after some \x escapes because a hex escape swallows every hex digit that
  // follows: "\x80b" would be read as one number.
  const Row rows[] = {
      {"plain words stay", "Hello, Zax!", "Hello, Zax!"},
      {"tab and line ends stay", "one\ttwo\r\nthree", "one\ttwo\r\nthree"},
      {"espeak-ng's command mark",
       "\x01"
       "300A loud \x01"
       "0A quiet",
       " 300A loud  0A quiet"},
      {"every other C0 control and DEL", std::string("a\0b\x1b[31mc\x7f", 10), "a b [31mc "},
      {"C1 controls (NEL, OSC) are one blank each",
       "a\xC2\x85"
       "b\xC2\x9D"
       "c",
       "a b c"},
      {"accents and the euro sign stay", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"a four-byte character stays", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"a lone continuation byte",
       "a\x80"
       "b",
       "a b"},
      {"a character cut off at the end", "ab\xE2\x82", "ab  "},
      {"an overlong dot",
       "a\xC0\xAE"
       "b",
       "a  b"},
      {"a surrogate", "\xED\xA0\x80", "   "},
      {"past Unicode", "\xF4\x90\x80\x80", "    "},
  };
  for (const Row& row : rows) EXPECT_EQ(speakableText(row.text), row.speakable) << row.name;
}

}  // namespace
}  // namespace cliptalk
