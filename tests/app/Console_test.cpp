// The console front end, run as a program on scripts of input lines.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "support/RunProgram.h"

namespace zax {
namespace {

using test::runProgram;
using test::TempFolder;

constexpr const char* kBob = "--console --data data --name BOB --gender M --seed 5";

TEST(Console, GreetsAndAnswersEachLine) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "A\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "HI!  TYPE TO ME.\nTALK TO ME DON'T BE SHY.\n");
}

// A script written on another system ends its lines with CR LF: the CR is
// no part of the line, nor of what is learned from it.
TEST(Console, ALineEndedByCrLfIsTakenWithoutItsCr) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "the sky is blue\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(folder.read("data/LEARN.DAT"),
            "True\r\nTHE SKY\r\nTHE SKY IS BLUE\r\nTrue\r\nBLUE\r\nTHE SKY IS BLUE\r\n");
}

TEST(Console, ALineOfSentencesIsAnsweredSentenceBySentenceInOrder) {
  TempFolder folder;
  // The rest " K" after the last full stop has two characters and is dropped.
  const auto run = runProgram(folder, kBob, "HELLO. HOW ARE YOU DOING. WHAT IS YOUR NAME. K\n");
  EXPECT_EQ(run.status, 0);
  const auto hello = run.out.find("HI BOB\n");
  const auto name = run.out.find("MY NAME IS OMNI ZAX\n");
  ASSERT_NE(hello, std::string::npos) << run.out;
  ASSERT_NE(name, std::string::npos) << run.out;
  EXPECT_LT(hello, name);
  // The middle sentence's mood answer stands between them.
  const auto between = run.out.substr(hello + 7, name - hello - 7);
  EXPECT_NE(between.find("ABOUT YOU?"), std::string::npos) << run.out;
}

TEST(Console, TheSameSeedAndInputGiveTheSameTranscript) {
  TempFolder folder;
  const std::string script = "hello there\nwhat is that\nblue sky\n";
  const auto first = runProgram(folder, kBob, script);
  const auto second = runProgram(folder, kBob, script);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out, second.out);
}

TEST(Console, AsksForThePersonWhenNoneIsGivenAndAppliesTheNameRules) {
  TempFolder folder;
  const auto run = runProgram(folder, "--console --data data --seed 1", "m\n\nf\nx\n");
  EXPECT_EQ(run.status, 0);
  // A male person without a name is not started; the window asks again.
  EXPECT_EQ(run.out,
            "New Male Person or New Female Person? (M/F)\n"
            "WHAT IS YOUR NAME?\n"
            "New Male Person or New Female Person? (M/F)\n"
            "WHAT IS YOUR NAME?\n"
            "*** Your name is ANONYMOUS.\n"
            "HI!  TYPE TO ME.\n");
}

TEST(Console, TraceNamesEverySentenceOnStandardError) {
  TempFolder folder;
  const auto run = runProgram(folder, std::string(kBob) + " --trace", "one. two. three\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("trace: \"ONE.\""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("trace: \" TWO.\""), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("trace: \" THREE\""), std::string::npos) << run.err;
}

// UTF-8 `character` written `count` times.
std::string repeated(std::string_view character, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += character;
  return text;
}

TEST(Console, TypedLinesAreCutTo32767CharactersSayingSoOnce) {
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;  // as the trace shows the one sentence
  };
  const Case cases[] = {
      {"exactly the limit", std::string(32767, 'A'), std::string(32767, 'A')},
      {"one more", std::string(32768, 'B'), std::string(32767, 'B')},
      {"far more", std::string(100000, 'C'), std::string(32767, 'C')},
      {"two-byte characters", repeated("\xC3\xA9", 40000), repeated("\xC3\x89", 32767)},
      {"three-byte characters past the bytes read", repeated("\xE2\x82\xAC", 45000),
       repeated("\xE2\x82\xAC", 32767)},
  };
  std::string input;
  for (const auto& c : cases) input += c.typed + "\n";
  TempFolder folder;
  const auto run = runProgram(folder, std::string(kBob) + " --trace", input);
  EXPECT_EQ(run.status, 0);
  const std::string notice = "omnizax: typed lines are cut to 32767 characters\n";
  const auto told = run.err.find(notice);
  ASSERT_NE(told, std::string::npos);
  EXPECT_EQ(run.err.find(notice, told + 1), std::string::npos) << "said more than once";
  // Each line is one sentence, shown by the trace as trace: "TEXT": ...
  std::vector<std::string> shown;
  std::istringstream lines(run.err);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("trace: \"")) continue;
    shown.push_back(line.substr(8, line.find("\":", 8) - 8));
  }
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i] == cases[i].kept) << cases[i].name << ": " << shown[i].size() << " bytes";
  }
}

TEST(Console, UsageErrorsAndUnknownCommands) {
  TempFolder folder;
  EXPECT_EQ(runProgram(folder, "--console --gender X", "").status, 2);
  EXPECT_EQ(runProgram(folder, "--bogus", "").status, 2);
  const auto badSeed = runProgram(folder, "--console --seed 12abc", "");
  EXPECT_EQ(badSeed.status, 2) << "a number with letters after it";
  EXPECT_NE(badSeed.err.find("--seed needs a whole number"), std::string::npos) << badSeed.err;
  const auto run = runProgram(folder, kBob, "/nothing\n/help\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("Unknown command /nothing"), std::string::npos);
  EXPECT_NE(run.out.find("Commands: /help"), std::string::npos);
}

TEST(Console, VersionIsTheNameAndVersionOnOneLine) {
  TempFolder folder;
  const auto run = runProgram(folder, "--version", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(std::regex_match(run.out, std::regex("omnizax \\(Omni ZAX\\) [0-9]+\\.[0-9]+\n")))
      << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(Console, TypedTextIsTakenAsUtf8) {
  TempFolder folder;
  const auto run = runProgram(folder, "--console --data data --name caf\xC3\xA9 --gender F", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "HI!  TYPE TO ME.\n");
}

}  // namespace
}  // namespace zax
