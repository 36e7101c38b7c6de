// Small talk, the time, the name change and the program switch, typed into
// the console program.

#include <gtest/gtest.h>

#include <regex>

#include "support/RunProgram.h"

namespace zax {
namespace {

using test::runProgram;
using test::TempFolder;

constexpr const char* kBob = "--console --data data --name BOB --gender M --seed 5";
constexpr const char* kGreeting = "HI!  TYPE TO ME.\n";

TEST(ConsoleSmallTalk, TheLongerClauseOfAQuestionIsAnswered) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "WHO IS HE, WHERE IS YOUR DOG\n");
  EXPECT_EQ(run.status, 0);
  const std::string greeting = kGreeting;
  EXPECT_TRUE(run.out == greeting + "WHAT AM I, AN ATLAS?\nYOUR DOG IS SOMEWHERE.\n" ||
              run.out == greeting + "I DON'T KNOW WHERE YOUR DOG IS, OK?\n")
      << run.out;
}

TEST(ConsoleSmallTalk, TellMeAboutIsAnsweredBeforeTheQuestionPhrases) {
  // The tell-me rules answer any TELL ME ... ABOUT, so the question phrase
  // TELL ME ABOUT, which runs only while nothing was said, does not get to it.
  TempFolder folder;
  const auto run =
      runProgram(folder, kBob + std::string(" --trace"), "WHO IS HE, TELL ME ABOUT YOUR DOG\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string(kGreeting) + "I DON'T KNOW ANYTHING ABOUT THAT.\n");
  EXPECT_NE(run.err.find("[tell-me ABOUT anything else]"), std::string::npos) << run.err;
}

TEST(ConsoleSmallTalk, WhatTimeIsItGivesTheTime) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "what time is it\n");
  EXPECT_EQ(run.status, 0);
  const std::regex expected(std::string(kGreeting) +
                            "THE TIME IS [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\n");
  EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;
}

TEST(ConsoleSmallTalk, ANameChangeReadsTheNextLineAndTheNewNameStays) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "I AM NOT BOB\nzax\nwho am i\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string(kGreeting) +
                         "YOU'RE NOT BOB?  THEN WHAT'S YOUR ``NEW NAME''?\n"
                         "*** I'm ZAX, you're new name is Vek\n"
                         "HELLO, ZAX, FORMER BOB\n"
                         "YOU ARE VEK\n");
}

TEST(ConsoleSmallTalk, TheProgramSwitchTurnsProgramCommandsOffAndOn) {
  TempFolder folder;
  const auto run = runProgram(
      folder, kBob, "/programs off\nI RUN FAST\n/programs on\nI RUN FAST\n/programs maybe\n");
  EXPECT_EQ(run.status, 0);
  // Only the second line, with the switch on, is taken as a command.
  EXPECT_EQ(run.out.find("THE PROGRAM FAST"), run.out.rfind("THE PROGRAM FAST")) << run.out;
  EXPECT_TRUE(run.out.ends_with("\nTHE PROGRAM FAST WAS NOT FOUND IN MY DATABASE.\n")) << run.out;
  EXPECT_NE(run.err.find("Usage: /programs on|off"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zax
