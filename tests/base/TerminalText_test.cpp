// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "base/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace zax {
namespace {

// Escapes work byte by byte, with two upper-case hex digits: U+0080 is C2 80 in UTF-8 and becomes
// \xC2\x80, while U+00A0, just past the C1 controls, stays. Bytes that form no valid character are
// escaped too, as is the overlong E0 80 AF, a three-byte spelling of the slash.
TEST(TerminalText, ControlCharactersAreEscapedAndEverythingElseStays) {
  struct Row {
    const char* name;
    std::string text;
    const char* kept;     // LineBreaks::kept, as the console shows it
    const char* oneLine;  // LineBreaks::escaped, as the unpacker shows a name
  };
  // clang-format off
  const Row rows[] = {
      {"printable ASCII from blank to tilde", " AZ~", " AZ~", " AZ~"},
      {"line end and tab", "a\nb\tc", "a\nb\tc", "a\\nb\\tc"},
      {"a carriage return", "a\rb", "a\\rb", "a\\rb"},
      {"the backslash", "a\\n", "a\\n", "a\\\\n"},
      {"escape, bell, nul and delete", std::string("\x1b]0;T\x07\0\x7f", 8),
       "\\x1B]0;T\\x07\\x00\\x7F", "\\x1B]0;T\\x07\\x00\\x7F"},
      {"the first and last C1 controls", "\xC2\x80\xC2\x9F", "\\xC2\\x80\\xC2\\x9F",
       "\\xC2\\x80\\xC2\\x9F"},
      {"the code page's undefined byte as U+009D", "\xC2\x9D" "0;T", "\\xC2\\x9D0;T",
       "\\xC2\\x9D0;T"},
      {"the first letters past them", "\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9"},
      {"three and four bytes", "\xE0\xA0\x80\xE2\x82\xAC\xF0\x90\x80\x80",
       "\xE0\xA0\x80\xE2\x82\xAC\xF0\x90\x80\x80", "\xE0\xA0\x80\xE2\x82\xAC\xF0\x90\x80\x80"},
      {"no character", "\xFF\xC3" "A", "\\xFF\\xC3A", "\\xFF\\xC3A"},
      {"overlong", "\xE0\x80\xAF", "\\xE0\\x80\\xAF", "\\xE0\\x80\\xAF"},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(terminalSafe(row.text, LineBreaks::kept), row.kept) << row.name;
    // Only this mode doubles the backslash. A real line end is shown as \n here, so a backslash
    // and an n in the text must come out differently, as \\n.
    EXPECT_EQ(terminalSafe(row.text, LineBreaks::escaped), row.oneLine) << row.name;
  }
}

}  // namespace
}  // namespace zax
