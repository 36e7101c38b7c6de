// The console front end, run as a program on scripts of input lines.

#include <gtest/gtest.h>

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

TEST(Console, UsageErrorsAndUnknownCommands) {
  TempFolder folder;
  EXPECT_EQ(runProgram(folder, "--console --gender X", "").status, 2);
  EXPECT_EQ(runProgram(folder, "--bogus", "").status, 2);
  const auto run = runProgram(folder, kBob, "/nothing\n/help\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("Unknown command /nothing"), std::string::npos);
  EXPECT_NE(run.out.find("Commands: /help"), std::string::npos);
}

TEST(Console, TypedTextIsTakenAsUtf8) {
  TempFolder folder;
  const auto run = runProgram(folder, "--console --data data --name caf\xC3\xA9 --gender F", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "HI!  TYPE TO ME.\n");
}

}  // namespace
}  // namespace zax
