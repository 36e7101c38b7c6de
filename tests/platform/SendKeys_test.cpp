#include "platform/SendKeys.h"

#include <gtest/gtest.h>

namespace zax {
namespace {

using Strokes = std::vector<std::string>;

TEST(SendKeys, KeysAsTheProgramWritesThemBecomeXKeystrokes) {
  struct Row {
    const char* keys;
    Strokes strokes;
  };
  const Row rows[] = {
      {"~", {"Return"}},
      {"%({F4})", {"alt+F4"}},
      {"{END}", {"End"}},
      {"{end}{Enter}", {"End", "Return"}},
      {"%{F4}", {"alt+F4"}},
      {"^+a", {"ctrl+shift+a"}},
      {"+(ab)c", {"shift+a", "shift+b", "c"}},
      {"{LEFT 3}", {"Left", "Left", "Left"}},
      {"{~}{+}{%}{}}{(}", {"asciitilde", "plus", "percent", "braceright", "parenleft"}},
      {"Hi, you!", {"H", "i", "comma", "space", "y", "o", "u", "exclam"}},
      {"", {}},
  };
  for (const auto& row : rows) {
    const auto strokes = parseSendKeys(row.keys);
    ASSERT_TRUE(strokes) << row.keys;
    EXPECT_EQ(*strokes, row.strokes) << row.keys;
  }
}

TEST(SendKeys, BadlyWrittenKeysAreRefused) {
  for (const char* keys :
       {"{F4", "{NOSUCHKEY}", "%(a", "a)", "+", "{LEFT x}", "{END 3x}", "}", "{}", "\xE9"}) {
    EXPECT_FALSE(parseSendKeys(keys)) << keys;
  }
}

}  // namespace
}  // namespace zax
