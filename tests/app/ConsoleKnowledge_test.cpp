// Learning, teaching and the knowledge files through the console.

#include <gtest/gtest.h>

#include "support/KnowledgeRecords.h"
#include "support/RunProgram.h"

namespace zax {
namespace {

using test::recordsText;
using test::runProgram;
using test::TempFolder;

constexpr const char* kBob = "--console --data data --name BOB --gender M --seed 5";

/// The printed lines after the greeting.
std::vector<std::string> replies(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    const auto end = out.find('\n', start);
    lines.push_back(out.substr(start, end - start));
    start = end == std::string::npos ? out.size() : end + 1;
  }
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

TEST(ConsoleKnowledge, AStatedFactIsLearnedAndRecalled) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "THE SKY IS BLUE\nTELL ME ABOUT THE SKY\n");
  EXPECT_EQ(run.status, 0);
  const auto lines = replies(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0], "(I LEARNED THAT THE SKY IS BLUE.  THE SKY EQUALS BLUE)");
  EXPECT_EQ(lines[1], "THE SKY IS BLUE");
  EXPECT_EQ(folder.read("data/LEARN.DAT"),
            "True\r\nTHE SKY\r\nTHE SKY IS BLUE\r\nTrue\r\nBLUE\r\nTHE SKY IS BLUE\r\n");
}

// A fact that cannot be stored (LEARN.DAT a link here) gets no claim of
// being learned, and standard error names the file: once, however many
// facts are lost.
TEST(ConsoleKnowledge, AFactThatCannotBeStoredIsToldOnceOnStandardError) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_symlink(folder / "elsewhere", folder / "data/LEARN.DAT");
  const auto run = runProgram(folder, kBob, "THE SKY IS BLUE\nTHE GRASS IS GREEN\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "omnizax: cannot write " + (folder / "data/LEARN.DAT").string() +
                         " (Too many levels of symbolic links): what is learned is not kept\n");
  EXPECT_EQ(run.out.find("LEARNED"), std::string::npos) << run.out;
  EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
  // The first lost fact is told already, not only the ones after it.
  const auto one = runProgram(folder, kBob, "THE SKY IS BLUE\n");
  EXPECT_EQ(one.err, run.err);
}

// Each typed line runs in a program of its own, so every output holds the
// greeting and the one reply (which may run over several lines).
std::string replyTo(const TempFolder& folder, const std::string& lines) {
  const auto run = runProgram(folder, kBob, lines);
  EXPECT_EQ(run.status, 0);
  const std::string greeting = "HI!  TYPE TO ME.\n";
  EXPECT_EQ(run.out.substr(0, greeting.size()), greeting);
  return run.out.substr(std::min(greeting.size(), run.out.size()));
}

TEST(ConsoleKnowledge, ATaughtSentenceAnswersOnlyThatSentence) {
  TempFolder folder;
  const std::string taught = "THAT'S TOO BAD.  WHERE DO YOU THINK HE WENT\n";
  const std::string first = replyTo(
      folder, "Rover ran away\n/teach sentence That's too bad.  Where do you think he went?\n");
  // The chat display shows the taught reply after the persona's own answer.
  ASSERT_GT(first.size(), taught.size());
  EXPECT_EQ(first.substr(first.size() - taught.size()), taught);
  EXPECT_NE(first, taught);
  EXPECT_EQ(replyTo(folder, "rover ran away!?\n"), taught);
  EXPECT_EQ(replyTo(folder, "I think Rover ran away again\n").find(taught), std::string::npos);
}

TEST(ConsoleKnowledge, ATaughtPhraseAnswersEveryLineThatHoldsIt) {
  TempFolder folder;
  replyTo(folder, "rover ran away\n/teach phrase where did he go?\n");
  EXPECT_EQ(replyTo(folder, "I think Rover ran away again\n"), "WHERE DID HE GO\n");
}

TEST(ConsoleKnowledge, TheMenuTicksSwitchLearningAndLookingUp) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "data");
  folder.write("data/LEARN.DAT", recordsText({{"True", "ZEBRA", "STRIPES"}}));
  EXPECT_EQ(replyTo(folder, "/learning off\nTHE SKY IS BLUE\n").find("I LEARNED"),
            std::string::npos);
  EXPECT_EQ(replyTo(folder, "/knowledge off\nI SAW A ZEBRA\n").find("STRIPES"), std::string::npos);
  EXPECT_EQ(replyTo(folder, "/knowledge off\n/knowledge on\nI SAW A ZEBRA\n"), "STRIPES\n");
  EXPECT_EQ(folder.read("data/LEARN.DAT"), recordsText({{"True", "ZEBRA", "STRIPES"}}));
}

TEST(ConsoleKnowledge, TheShippedAddInFileAnswers) {
  TempFolder folder;
  const auto run =
      runProgram(folder, kBob, "What is the speed of light?\nI went to a caf\xC3\xA9\n");
  const auto lines = replies(run.out);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0], "ABOUT 186,000 MILES EVERY SECOND.");
  EXPECT_EQ(lines[2], "A CAF\xC3\x89 SOUNDS NICE.");
}

TEST(ConsoleKnowledge, BadArgumentsAreUsageErrors) {
  TempFolder folder;
  const auto run = runProgram(folder, kBob, "/teach\n/teach word X\n/learning maybe\n/knowledge\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("Usage: /teach sentence|phrase REPLY"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Usage: /learning on|off"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Usage: /knowledge on|off"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "data/LEARN.DAT"));
}

}  // namespace
}  // namespace zax
