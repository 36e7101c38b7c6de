#include "engine/KnowledgeLookup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "base/Text.h"
#include "base/TextFiles.h"
#include "knowledge/Teaching.h"
#include "support/EngineFixture.h"
#include "support/KnowledgeRecords.h"

namespace zax {
namespace {

using test::recordsText;

class KnowledgeLookupTest : public test::EngineFixture {
 protected:
  /// The lookup for a typed line whose sentence reply so far is `reply`.
  std::string lookUp(std::string_view typed, std::string reply = "@SO FAR") {
    Press press{state, host, chat, random, clock, engine.config(), knowledge};
    press.trace = &trace;
    trace.clear();
    knowledge.startLine(upperTrim(typed));
    return knowledge.lookUp(press, std::move(reply));
  }
  KnowledgeLookup knowledge;
};

TEST_F(KnowledgeLookupTest, RecordsAnswerTheLinesTheyMatch) {
  folder.write("LEARN.DAT", recordsText({{"False", "HELLO THERE", "HI"},
                                         {"False", "HOW ARE YOU", "FINE@AND YOU?"},
                                         {"True", "CAT", "MEOW"},
                                         {"True", "cat", "LOWER CASE"},
                                         {"Yes", "DOG", "ODD KIND"},
                                         {" True ,x", "BIRD", "TWEET"},
                                         {"\"True\"", "FISH", "BLUB"},
                                         {"\"False\"", "GOOD NIGHT", "SLEEP WELL"}}));
  const struct {
    const char* typed;
    const char* reply;
  } cases[] = {
      {"hello there!?!", "@@HI"},          {"HELLO THERE FRIEND", "@SO FAR"},
      {"HELLO THERE !", "@SO FAR"},  // the blank before the mark stays
      {"how are you?", "@@FINE@AND YOU?"}, {"HOW ARE YOU!!", "@@FINE@AND YOU?"},
      {"HOW ARE YOU TODAY", "@SO FAR"},    {"I LIKE MY CATALOG", "@@MEOW"},
      {"A DOG BARKS", "@SO FAR"},          {"A BIRD SINGS", "@@TWEET"},
      {"A FISH SWIMS", "@@BLUB"},          {"GOOD NIGHT.", "@@SLEEP WELL"},
      {"GOOD NIGHT ALL", "@SO FAR"},
  };
  for (const auto& c : cases) EXPECT_EQ(lookUp(c.typed), c.reply) << c.typed;
}

TEST_F(KnowledgeLookupTest, TheLastMatchWinsAndLearnDatBeatsTheAddInFile) {
  folder.write("MOREKNOW.zx", recordsText({{"True", "SKY", "ADD-IN"}, {"True", "MOON", "MOON"}}));
  EXPECT_EQ(lookUp("THE MOON AND THE SKY"), "@@MOON");
  EXPECT_TRUE(trace.hasFired("knowledge MOREKNOW.zx 2"));

  folder.write("LEARN.DAT", recordsText({{"True", "THE SKY", "FIRST"},
                                         {"True", "", "EVERY LINE"},
                                         {"True", "SKY", "LAST"},
                                         {"True", "DOG", "NO"}}));
  EXPECT_EQ(lookUp("THE MOON AND THE SKY"), "@@LAST");
  EXPECT_TRUE(trace.hasFired("knowledge LEARN.DAT 3"));
  // The empty trigger answers every line, replacing the add-in's answer.
  EXPECT_EQ(lookUp("THE MOON"), "@@EVERY LINE");
}

TEST_F(KnowledgeLookupTest, TheAddInFileIsFoundInTheAssetFoldersWhateverItsCase) {
  test::TempFolder assets;
  assets.write("moreknow.ZX", recordsText({{"True", "SPACE", "STARS"}}));
  EngineConfig config = engine.config();
  config.folders.assets = {assets.path()};
  Press press{state, host, chat, random, clock, config, knowledge};
  knowledge.startLine("OUTER SPACE");
  EXPECT_EQ(knowledge.lookUp(press, "@"), "@@STARS");
}

TEST_F(KnowledgeLookupTest, AFactJustLearnedSkipsLearnDatOnce) {
  folder.write("MOREKNOW.zx", recordsText({{"True", "SKY", "ADD-IN"}}));
  folder.write("LEARN.DAT", recordsText({{"True", "THE SKY", "THE SKY IS BLUE"}}));
  state.learnedNotice = true;
  EXPECT_EQ(lookUp("THE SKY IS BLUE"), "@@ADD-IN");
  EXPECT_FALSE(state.learnedNotice);
  EXPECT_EQ(lookUp("THE SKY IS BLUE"), "@@THE SKY IS BLUE");
}

TEST_F(KnowledgeLookupTest, NothingIsLookedUpWhileTheKnowledgeFilesAreUnticked) {
  folder.write("LEARN.DAT", recordsText({{"True", "", "ANYTHING"}}));
  chat.knowledgeFiles = false;
  state.learnedNotice = true;
  EXPECT_EQ(lookUp("HELLO"), "@SO FAR");
  EXPECT_TRUE(state.learnedNotice);  // nothing clears the notice then
}

TEST_F(KnowledgeLookupTest, MissingFilesAndBrokenRecordsChangeNothing) {
  EXPECT_EQ(lookUp("HELLO"), "@SO FAR");
  // Seven lines: the seventh, a kind line alone, is ignored.
  folder.write("LEARN.DAT", recordsText({{"True", "A", "ONE"}, {"True", "B", "TWO"}}) + "True\r\n");
  EXPECT_EQ(lookUp("B"), "@@TWO");
  folder.write("LEARN.DAT", recordsText({{"True", "A", "ONE"}}) + "True\r\nB\r\n");
  EXPECT_EQ(lookUp("B"), "@SO FAR");
}

TEST_F(KnowledgeLookupTest, KeptFilesAreReadAgainOnceTheyChange) {
  folder.write("LEARN.DAT", recordsText({{"True", "SKY", "BLUE"}}));
  folder.write("MOREKNOW.zx", recordsText({{"True", "SEA", "WET"}}));
  // Long enough unchanged that the lookup keeps what it reads.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const std::string line = "THE SKY AND THE SEA";
  EXPECT_EQ(lookUp(line), "@@BLUE");
  // Each change is made between two presses, or, for a fact the press
  // learned, between two sentences of one press.
  const struct {
    const char* name;
    std::function<void()> change;
    bool learnedInThePress;
    const char* reply;
    // clang-format off
  } steps[] = {
      {"a fact learned by the press",
       [&] { ASSERT_FALSE(appendFileBytes(folder / "LEARN.DAT", recordsText({{"True", "SKY", "RED"}}))); },
       true, "@@RED"},
      {"LEARN.DAT changed in place, same size",
       [&] { folder.write("LEARN.DAT", recordsText({{"True", "SKY", "GREY"}})); }, false,
       "@@GREY"},
      {"LEARN.DAT replaced by a rename",
       [&] {
         folder.write("NEW.DAT", recordsText({{"True", "SEA", "CALM"}}));
         std::filesystem::rename(folder / "NEW.DAT", folder / "LEARN.DAT");
       },
       false, "@@CALM"},
      {"LEARN.DAT removed", [&] { std::filesystem::remove(folder / "LEARN.DAT"); }, false,
       "@@WET"},
      {"the add-in changed",
       [&] { folder.write("MOREKNOW.zx", recordsText({{"True", "SEA", "DRY"}})); }, false,
       "@@DRY"},
      {"the add-in removed", [&] { std::filesystem::remove(folder / "MOREKNOW.zx"); }, false,
       "@"},
  };
  // clang-format on
  Press press{state, host, chat, random, clock, engine.config(), knowledge};
  for (const auto& step : steps) {
    step.change();
    if (step.learnedInThePress) {
      // The sentence that learned the fact skips LEARN.DAT; the next sees it.
      state.learnedNotice = true;
      knowledge.lookUp(press, "@");
    } else {
      knowledge.startLine(line);
    }
    EXPECT_EQ(knowledge.lookUp(press, "@"), step.reply) << step.name;
  }
}

// Without waiting for the file to settle: each press sees LEARN.DAT as it
// is, rewritten size for size, so that only its times tell the two apart.
// Where the file system's times tick coarsely, many of these rewrites fall
// in the tick of the read before them and leave the stamp as it was.
TEST_F(KnowledgeLookupTest, AFileRewrittenInTheTickOfItsLastReadIsReadAgain) {
  const std::string replies[] = {"RED", "TAN"};
  for (int round = 0; round < 300; ++round) {
    const std::string& reply = replies[round % 2];
    folder.write("LEARN.DAT", recordsText({{"True", "SKY", reply}}));
    ASSERT_EQ(lookUp("THE SKY"), "@@" + reply) << round;
  }
}

TEST_F(KnowledgeLookupTest, EverySentenceOfALineIsAnsweredFromTheWholeLine) {
  folder.write("LEARN.DAT", recordsText({{"True", "ZEBRA", "STRIPES"}}));
  const Outcome outcome = press("I SAW A ZEBRA. IT RAN AWAY");
  EXPECT_EQ(test::lines(outcome).substr(0, 16), "STRIPES||STRIPES");
}

class TaughtRepliesTest : public test::EngineFixture {};

TEST_F(TaughtRepliesTest, TheNewerOfTwoTaughtRepliesIsTheOneGiven) {
  teachReplyRecord(folder.path(), "rover ran away", "OLD", TaughtKind::phrase);
  teachReplyRecord(folder.path(), "rover ran away", "NEW", TaughtKind::phrase);
  KnowledgeLookup knowledge;
  Press press{state, host, chat, random, clock, engine.config(), knowledge};
  knowledge.startLine("I THINK ROVER RAN AWAY AGAIN");
  EXPECT_EQ(knowledge.lookUp(press, "@"), "@@NEW");
  EXPECT_EQ(folder.read("LEARN.DAT"),
            recordsText({{"True", "ROVER RAN AWAY", "OLD"}, {"True", "ROVER RAN AWAY", "NEW"}}));
}

}  // namespace
}  // namespace zax
