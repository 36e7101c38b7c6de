#include "engine/FactLearning.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/KnowledgeRecords.h"

namespace zax {
namespace {

using test::recordsText;

class FactLearningTest : public test::EngineFixture {
 protected:
  std::string learn(std::string_view sentence) {
    Press press{state, host, chat, random, clock, engine.config(), knowledge};
    press.trace = &trace;
    press.sentence = std::string(sentence);
    return learnFact(press);
  }
  KnowledgeLookup knowledge;
};

struct FactCase {
  const char* sentence;
  const char* fact;  // the stored sentence; nullptr: nothing is learned
  const char* subject;
  const char* object;
};

TEST_F(FactLearningTest, StatementsAreCutAtTheirLinkingVerb) {
  const FactCase cases[] = {
      {"THE SKY IS BLUE", "THE SKY IS BLUE", "THE SKY", "BLUE"},
      {"  THE SKY IS BLUE  ", "THE SKY IS BLUE", "THE SKY", "BLUE"},
      // The length test counts the full stop that the clean-up then removes.
      {"DOG IS BIG", nullptr},
      {"DOG IS BIG.", "DOG IS BIG", "DOG", "BIG"},
      // The subject as cut keeps its blank: "OX " is three characters, too short.
      {"OX IS VERY STRONG", nullptr},
      {"MY CAT IS VERY FAT", "YOUR CAT IS VERY FAT", "MY CAT", "VERY FAT"},
      // A pronoun in the object rebuilds the sentence from the subject as cut,
      // with its trailing blank: two blanks before the verb.
      {"THE DOG IS YOUR FRIEND", "THE DOG  IS MY FRIEND", "THE DOG", "YOUR FRIEND"},
      {"THE DOG IS MY FRIEND", "THE DOG  IS YOUR FRIEND", "THE DOG", "MY FRIEND"},
      {"MY DOG IS MY FRIEND", "MY DOG  IS YOUR FRIEND", "MY DOG", "MY FRIEND"},
      {"THE DOG WILL BE YOUR FRIEND", "THE DOG  IS BEING MY FRIEND", "THE DOG", "YOUR FRIEND"},
      // "IS " inside "HIS ", "WILL" inside "WILLOW", skipping the next letter.
      {"THE DOG ATE HIS FOOD", "THE DOG ATE HIS FOOD", "THE DOG ATE H", "FOOD"},
      {"THE WILLOWS GROW TALL", "THE WILLOWS GROW TALL", "THE", "WS GROW TALL"},
      // Earlier verbs of the table win wherever they stand.
      {"THE TREE WAS BEING CHOPPED", "THE TREE WAS BEING CHOPPED", "THE TREE", "CHOPPED"},
      {"BECAUSE THE SKY IS BLUE", "THE SKY IS BLUE", "BECAUSE THE SKY", "BLUE"},
      // One each of ? ! . , goes, in that order.
      {"THE PARTY WAS GREAT!.", "THE PARTY WAS GREAT!", "THE PARTY", "GREAT!"},
      {"MY DOG, IS NICE.", "YOUR DOG, IS NICE", "MY DOG", "NICE"},
      {"the sky is blue", "THE SKY IS BLUE", "THE SKY", "BLUE"},
      // Not statements: questions, pronouns and pointers, and DO.
      {"THE SKY IS BLUE?", nullptr},
      {"THIS CAR IS FAST", nullptr},
      {"WE ARE THE CHAMPIONS", nullptr},
      {"HELLO THERE IS A CAT", nullptr},
      {"HERE IS THE BOOK", nullptr},
      {"YOUR HOUSE IS BIG", nullptr},
      {"WHERE IS THE BOOK", nullptr},
      {"DO YOU THINK THE SKY IS BLUE", nullptr},
      {"DOGS ARE GOOD PETS", "DOGS ARE GOOD PETS", "DOGS", "GOOD PETS"},
      {"THE WINNER IS HER SISTER", nullptr},
      {"MY FAVORITE IS THIS ONE", nullptr},
      {"THE END", nullptr},
      {"IS THE SKY BLUE", nullptr},
  };
  for (const FactCase& c : cases) {
    folder.write("LEARN.DAT", "");
    state.learnedNotice = false;
    const std::string segment = learn(c.sentence);
    if (!c.fact) {
      EXPECT_EQ(segment, "") << c.sentence;
      EXPECT_EQ(folder.read("LEARN.DAT"), "") << c.sentence;
      EXPECT_FALSE(state.learnedNotice) << c.sentence;
      continue;
    }
    EXPECT_EQ(segment, std::string("@(I LEARNED THAT ") + c.fact + ".  " + c.subject + " EQUALS " +
                           c.object + ")")
        << c.sentence;
    EXPECT_EQ(folder.read("LEARN.DAT"),
              recordsText({{"True", c.subject, c.fact}, {"True", c.object, c.fact}}))
        << c.sentence;
    EXPECT_TRUE(state.learnedNotice) << c.sentence;
  }
}

TEST_F(FactLearningTest, EveryStatementAppendsItsOwnTwoRecords) {
  EXPECT_NE(learn("THE SKY IS BLUE"), "");
  EXPECT_NE(learn("THE SKY IS BLUE"), "");
  const std::string twice =
      recordsText({{"True", "THE SKY", "THE SKY IS BLUE"}, {"True", "BLUE", "THE SKY IS BLUE"}});
  EXPECT_EQ(folder.read("LEARN.DAT"), twice + twice);
  EXPECT_TRUE(trace.hasFired("learn 5"));  // the row of "IS "
}

TEST_F(FactLearningTest, NothingIsLearnedWhileLearningIsUntickedOrTheFileCannotBeWritten) {
  chat.automaticLearning = false;
  EXPECT_EQ(learn("THE SKY IS BLUE"), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "LEARN.DAT"));
  EXPECT_TRUE(host.unwrittenFiles.empty());

  // The host hears of a fact that could not be stored; the reply stays.
  chat.automaticLearning = true;
  std::filesystem::create_directory(folder / "LEARN.DAT");  // cannot be opened for appending
  EXPECT_EQ(learn("THE SKY IS BLUE"), "");
  EXPECT_FALSE(state.learnedNotice);
  ASSERT_EQ(host.unwrittenFiles.size(), 1u);
  EXPECT_EQ(host.unwrittenFiles[0].file, folder / "LEARN.DAT");
  EXPECT_EQ(host.unwrittenFiles[0].error, std::errc::is_a_directory);
}

}  // namespace
}  // namespace zax
