// The persona's temper on the console: transcripts of whole conversations.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "support/RunProgram.h"

namespace zax {
namespace {

using test::runProgram;
using test::TempFolder;

constexpr const char* kBob = "--console --data data --name BOB --gender M --seed 5";

std::vector<std::string> outputLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whether `expected` occur in `lines` in this order (other lines, such as a
// random topic nag, may stand between them).
bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  auto at = lines.begin();
  for (const auto& line : expected) {
    at = std::find(at, lines.end(), line);
    if (at == lines.end()) return false;
    ++at;
  }
  return true;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ConsoleMood, TheFourthHateEndsTheProgramWithItsMessageAndSavesNothing) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob,
                              "YOU ARE STUPID\nI HATE YOU\nI HATE YOU\nI HATE YOU\nI HATE YOU\n"
                              "HELLO\n/save\n");
  EXPECT_EQ(run.status, 3);
  const auto lines = outputLines(run.out);
  ASSERT_GE(lines.size(), 5u) << run.out;
  EXPECT_EQ(lines[1], "DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES.");
  // The third hate first answers the remark that the second left.
  EXPECT_TRUE(inOrder(
      lines, {"SOB", "SOB. WHY?", "I LIKE YOU.  PLEASE DON'T HATE ME.", "CRY. WIMPER. SOB. WHY?"}))
      << run.out;
  EXPECT_EQ(lines.back(),
            "*** Since you hate me so much I don't want to talk to you, GOOD BYE!  And another "
            "thing I won't Save changes!");
  // The program ended there: the lines after it were never read.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    EXPECT_NE(entry.path().extension(), ".ZAX") << entry.path();
  }
}

TEST(ConsoleMood, TheSeventeenthSwearOnlyShowsABoxAndTheConversationGoesOn) {
  TempFolder folder;
  std::string script;
  for (int i = 0; i < 18; ++i) script += "OH SHIT\n";
  const auto run = runProgram(folder, kBob, script);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\n*** I'M JUST GOING TO IGNORE YOU NOW.\n"), std::string::npos)
      << run.out;
  EXPECT_TRUE(endsWith(run.out, "\nPLEASE APOLOGIZE TO ME.\n")) << run.out;
}

TEST(ConsoleMood, ALineNoRuleAnswersGetsAChangeOfSubjectAndARemark) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "BLUE SKY\n");
  EXPECT_EQ(run.status, 0);
  const auto lines = outputLines(run.out);
  ASSERT_GE(lines.size(), 3u) << run.out;
  const std::vector<std::string> changes = {
      "LET'S NOT TALK ABOUT THIS PLEASE.  UHH.", "I DON'T ENJOY TALKING ABOUT THIS.  UHH.",
      "PLEASE, LET'S CHANGE THE SUBJECT.  UMM.",
      "DO YOU REALLY ENJOY TALKING ABOUT THIS. LET'S PLEASE CHANGE THE"};
  EXPECT_NE(std::find(changes.begin(), changes.end(), lines[1]), changes.end()) << lines[1];
  EXPECT_FALSE(lines.back().empty());
}

}  // namespace
}  // namespace zax
