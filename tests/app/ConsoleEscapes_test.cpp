// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// Control characters from the data files never reach the terminal as they
// are: a reply, a program's path and the user's own text alike are shown
// with them escaped, on standard output and standard error.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <ostream>
#include <sstream>

#include "app/TerminalSafeOutput.h"
#include "support/RunProgram.h"

namespace zax {
namespace {

using test::runProgram;
using test::TempFolder;

constexpr const char* kBob = "--console --data data --name BOB --gender M --seed 5";

TEST(ConsoleEscapes, RepliesPathsAndEchoedTextShowTheirControlCharactersEscaped) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "data");
  // An xterm title (OSC 0), and the same in 8 bits: the code page's 0x9D
  // is U+009D, the C1 control that a terminal takes for OSC.
  folder.write("data/LEARN.DAT",
               "False\r\nHELLO\r\nTITLE \x1b]0;OWNED\x07 AND \x9d"
               "0;OWNED\x07 \\ STAYS\r\n");
  folder.write("data/PROGRAMS.DAT", "Evil\r\n\"/nonexistent/\x1b[2Jevil.desktop\"\r\n");
  const auto run = runProgram(folder, kBob, "hello\nrun evil\nthe sky\x1b[31m is blue\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("TITLE \\x1B]0;OWNED\\x07 AND \\xC2\\x9D0;OWNED\\x07 \\ STAYS\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("I LEARNED THAT THE SKY\\x1B[31M IS BLUE"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("cannot start \\x1B[2Jevil.desktop"), std::string::npos) << run.err;
  for (const std::string* stream : {&run.out, &run.err}) {
    EXPECT_EQ(stream->find_first_of("\x1b\x07"), std::string::npos) << *stream;
    EXPECT_EQ(stream->find("\xC2\x9D"), std::string::npos) << *stream;
  }
}

// What passes through the filter, however the writer splits it.
std::string passedThrough(const std::vector<std::string>& writes) {
  std::ostringstream shown;
  {
    TerminalSafeBuffer filter(shown.rdbuf());
    std::ostream out(&filter);
    for (const auto& write : writes) out << write;
  }
  return shown.str();
}

TEST(TerminalSafeBuffer, ACharacterSplitBetweenWritesIsShownWhole) {
  struct Row {
    const char* name;
    std::vector<std::string> writes;
    std::string shown;
  };
  const Row rows[] = {
      {"plain text and line ends", {"HI BOB\n", "\tTWO\n"}, "HI BOB\n\tTWO\n"},
      {"a letter split", {"CAF\xC3", "\xA9!"}, "CAF\xC3\xA9!"},
      {"a euro sign in three writes", {"\xE2", "\x82", "\xAC"}, "\xE2\x82\xAC"},
      {"four bytes split after three", {"\xF0\x9F\x98", "\x80"}, "\xF0\x9F\x98\x80"},
      {"a C1 control split",
       {"\xC2",
        "\x9B"
        "2J"},
       "\\xC2\\x9B2J"},
      {"escape and delete", {"\x1b[2J\x7f"}, "\\x1B[2J\\x7F"},
      {"cut short at the end", {"A\xE2\x82"}, "A\\xE2\\x82"},
      {"no continuation follows", {"\xC3", "A"}, "\\xC3A"},
  };
  for (const Row& row : rows) EXPECT_EQ(passedThrough(row.writes), row.shown) << row.name;
}

// While it lives, the program's standard output passes through a filter;
// then the stream writes to its own buffer again, which outlives it.
TEST(TerminalSafeBuffer, TheStandardStreamsGetTheirOwnBuffersBack) {
  std::ostringstream shown;
  std::streambuf* const original = std::cout.rdbuf(shown.rdbuf());
  {
    const TerminalSafeStandardStreams filtered;
    EXPECT_NE(std::cout.rdbuf(), shown.rdbuf());
    std::cout << "\x1b[2J" << std::flush;
  }
  EXPECT_EQ(std::cout.rdbuf(), shown.rdbuf());
  std::cout.rdbuf(original);
  EXPECT_EQ(shown.str(), "\\x1B[2J");
}

// A flush ends what the writer had to say: a character cut short before it
// is shown escaped at once, not held.
TEST(TerminalSafeBuffer, AFlushLetsGoOfWhatIsHeld) {
  std::ostringstream shown;
  TerminalSafeBuffer filter(shown.rdbuf());
  std::ostream out(&filter);
  out << "A\xC3" << std::flush;
  EXPECT_EQ(shown.str(), "A\\xC3");
}

}  // namespace
}  // namespace zax
