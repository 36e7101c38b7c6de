#include "engine/CommandRules.h"

#include <gtest/gtest.h>

#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

TEST(CommandText, ControlCharactersClauseChoiceAndPunctuationSweeps) {
  struct Case {
    const char* sentence;
    const char* text;
  };
  const Case cases[] = {
      {"WHO IS HE, TELL ME ABOUT YOUR DOG", "TELL ME ABOUT YOUR DOG"},  // the longer clause
      {"TELL ME ABOUT YOUR DOG, WHO IS HE", "TELL ME ABOUT YOUR DOG"},  // its comma swept off
      {"ABCD, EFGH", "ABCD"},                                           // a tie keeps the first
      {"ONE, TWO, THREE AND FOUR", "TWO, THREE AND FOUR"},  // only the first ", " counts
      {"ONE,TWO", "ONE,TWO"},                               // no blank, no cut
      {"who are you!?", "WHO ARE YOU"},                     // ? then ! in one sweep
      {"WHO ARE YOU?!", "WHO ARE YOU"},                     // ! then, in a second sweep, ?
      {"DON'T.'~,", "DON'T"},
      {"HELLO.\r\n", "HELLO"},     // two control characters go first
      {"HELLO\t\r\n", "HELLO\t"},  // but no more than two
      {"HELLO\r\v", "HELLO"},      // CR and VT are also swept
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(commandText(c.sentence), c.text) << c.sentence;
}

TEST(CommandText, AccentedLettersAreNoControlCharacters) {
  // Windows-1252 letters from 128 up are kept.
  EXPECT_EQ(commandText("CAF\xC9"), "CAF\xC9");
}

class CommandRulesTest : public RuleFixture {
 protected:
  void writeDatabase(const std::string& bytes) { folder.write("PROGRAMS.DAT", bytes); }

  std::string answer(const std::string& sentence) {
    answerCommandOrQuestion(start(sentence));
    return state.text(Slot::commandReply);
  }

  static constexpr const char* kDatabase =
      "\" Notepad \"\r\n\"C:\\WINDOWS\\NOTEPAD.EXE\"\r\n"
      "Solitaire\r\n\"/usr/share/applications/sol.desktop\"\r\n"
      "Solar System\r\n\"C:\\GAMES\\SOLAR.EXE\"\r\n"
      "Paint Shop\r\n\"/opt/paintshop/paintshop\"\r\n"
      "Paint\r\n\"paint.desktop\"\r\n";
};

TEST_F(CommandRulesTest, EveryPhraseSampleStartsItsCommand) {
  chat.programExecuting = true;
  for (const CommandPhrase& phrase : commandPhraseTable()) {
    answerCommandOrQuestion(start(std::string(phrase.sample)));
    EXPECT_TRUE(trace.hasFired("command " + std::to_string(phrase.number))) << phrase.sample;
  }
}

TEST_F(CommandRulesTest, EveryQuestionSampleFiresItsRule) {
  for (const AskRule& rule : askRuleTable()) {
    answerCommandOrQuestion(start(std::string(rule.sample)));
    EXPECT_TRUE(trace.hasFired("ask " + std::to_string(rule.number))) << rule.sample;
  }
}

TEST_F(CommandRulesTest, ProgramsAreFoundByExactNameFirstThenByPartOfTheName) {
  writeDatabase(kDatabase);
  struct Case {
    const char* sentence;
    const char* reply;
    const char* file;
    const char* directory;
  };
  const Case cases[] = {
      // SOL is part of Solitaire, the first name that holds it.
      {"I WANT TO PLAY SOL", "@I WILL NOW OPEN THE PROGRAM Solitaire", "sol.desktop",
       "/usr/share/applications/"},
      {"RUN THE PROGRAM SOLAR.", "@I WILL NOW OPEN THE PROGRAM Solar System", "SOLAR.EXE",
       "C:\\GAMES\\"},
      // The name shows as stored, blanks and all.
      {"OPEN NOTEPAD", "@I WILL NOW OPEN THE PROGRAM  Notepad ", "NOTEPAD.EXE", "C:\\WINDOWS\\"},
      // An exact name wins over an earlier one that holds it; a path without
      // a separator is all file.
      {"I RUN PAINT", "@I WILL NOW OPEN THE PROGRAM Paint", "paint.desktop", ""},
  };
  for (const auto& c : cases) {
    host.openedPrograms.clear();
    EXPECT_EQ(answer(c.sentence), c.reply) << c.sentence;
    ASSERT_EQ(host.openedPrograms.size(), 1u) << c.sentence;
    EXPECT_EQ(host.openedPrograms[0].file, c.file) << c.sentence;
    EXPECT_EQ(host.openedPrograms[0].directory, c.directory) << c.sentence;
  }
}

TEST_F(CommandRulesTest, ProgramsNotFoundAreNamedAndNothingStarts) {
  writeDatabase(kDatabase);
  struct Case {
    const char* sentence;
    const char* reply;
  };
  const Case cases[] = {
      // NOTEPAD does not hold NOTEPAD NOW.
      {"PLEASE RUN NOTEPAD NOW", "@THE PROGRAM NOTEPAD NOW WAS NOT FOUND IN MY DATABASE."},
      // RUN is found inside the sentence, whatever it means there.
      {"I RUN FAST", "@THE PROGRAM FAST WAS NOT FOUND IN MY DATABASE."},
      // An empty name would be part of every name: it starts nothing.
      {"RUN THE PROGRAM", "@THE PROGRAM  WAS NOT FOUND IN MY DATABASE."},
      {"OPEN THE PROGRAM   !", "@THE PROGRAM  WAS NOT FOUND IN MY DATABASE."},
  };
  for (const auto& c : cases) EXPECT_EQ(answer(c.sentence), c.reply) << c.sentence;
  EXPECT_TRUE(host.openedPrograms.empty());
}

TEST_F(CommandRulesTest, AMissingDatabaseFindsNothing) {
  EXPECT_EQ(answer("I WANT TO PLAY SOL"), "@THE PROGRAM SOL WAS NOT FOUND IN MY DATABASE.");
  EXPECT_TRUE(host.openedPrograms.empty());
}

TEST_F(CommandRulesTest, WithoutProgramExecutingOnlyTheQuestionsAreAnswered) {
  writeDatabase(kDatabase);
  chat.programExecuting = false;
  EXPECT_EQ(answer("OPEN THE DOOR"), "");
  EXPECT_EQ(answer("I WANT TO PLAY SOL"), "");
  random.push(0.0);
  EXPECT_EQ(answer("OPEN THE DOOR, WHO IS THAT MAN"),
            "@TELL ME WHY YOU CARE ABOUT WHO THAT MAN IS.");
  EXPECT_TRUE(host.openedPrograms.empty());
}

TEST_F(CommandRulesTest, ACommandAndAQuestionInOneSentenceGetBothReplies) {
  writeDatabase(kDatabase);
  random.push(0.0);
  EXPECT_EQ(answer("RUN NOTEPAD IS THAT A GOOD IDEA"),
            "@THE PROGRAM NOTEPAD IS THAT A GOOD IDEA WAS NOT FOUND IN MY DATABASE."
            "@I DON'T KNOW IF THIS IS A GOOD IDEA OR NOT.");
  EXPECT_TRUE(trace.hasFired("command 16"));
  EXPECT_TRUE(trace.hasFired("ask 15"));
}

TEST_F(CommandRulesTest, QuestionsEchoTheRestWithOneOfTwoReplies) {
  struct Case {
    const char* sentence;
    double r;  // r x 2 rounded: 0 or 2 gives reply A, 1 reply B
    const char* reply;
  };
  const Case cases[] = {
      {"WHO IS HE, TELL ME ABOUT YOUR DOG", 0.0, "@TELL ME WHY YOU CARE ABOUT YOUR DOG."},
      {"WHO IS HE, TELL ME ABOUT YOUR DOG", 0.5, "@I KNOW NOTHING ABOUT YOUR DOG, OK?"},
      {"WHO IS HE, TELL ME ABOUT YOUR DOG", 0.75, "@TELL ME WHY YOU CARE ABOUT YOUR DOG."},
      {"WHO ARE YOU!?", 0.5, "@I DON'T HAVE ANY IDEA WHO YOU ARE, OK?"},
      // DEFINE has no trailing blank: its rest keeps the blank behind it.
      {"DEFINE LOVE", 0.5, "@I KNOW NOTHING ABOUT  LOVE, OK?"},
      {"DEFINE LOVE", 0.0, "@WHAT AM I A DICTIONARY?"},
      {"UNDEFINED", 0.5, "@I KNOW NOTHING ABOUT D, OK?"},  // found inside a word
      {"WHERE WAS ROME", 0.0, "@WHAT AM I, AN ATLAS?@ROME IS SOMEWHERE."},
      {"IS THIS A JOKE?", 0.0, "@I DON'T KNOW IF THAT IS A JOKE OR NOT."},
      // Only the first rule of the table found answers, wherever it stands
      // in the sentence: WHO ARE comes before WHO IS, WHO IS before THIS IS.
      {"WHO ARE THEY AND WHO IS HE", 0.0, "@I COULD CARE LESS WHO THEY AND WHO IS HE ARE."},
      {"THIS IS WHO IS HERE", 0.0, "@TELL ME WHY YOU CARE ABOUT WHO HERE IS."},
      {"WHAT DO YOU THINK ABOUT CATS", 0.5,
       "@I DON'T REALLY THINK OF ANYTHING SPECIAL WHEN I THINK OF CATS."},
  };
  for (const auto& c : cases) {
    random.push(c.r);
    EXPECT_EQ(answer(c.sentence), c.reply) << c.sentence << " r=" << c.r;
  }
}

TEST_F(CommandRulesTest, TheGeneratorIsReseededAndNothingMatchedLeavesTheSlotEmpty) {
  state.set(Slot::commandReply, "@OLD");
  EXPECT_EQ(answer("NICE WEATHER"), "");
  EXPECT_EQ(random.reseeds, 1);
}

TEST_F(CommandRulesTest, InAPressACommandAnswerEndsTheSentenceBeforeThePhrasesAndGreetings) {
  writeDatabase(kDatabase);
  EXPECT_EQ(test::lines(press("I WANT TO PLAY SOL")), "I WILL NOW OPEN THE PROGRAM SOLITAIRE");
  ASSERT_EQ(host.openedPrograms.size(), 1u);
  EXPECT_EQ(host.openedPrograms[0].file, "sol.desktop");
  EXPECT_EQ(host.openedPrograms[0].directory, "/usr/share/applications/");
  // HI would greet and WHY would get a shrug, but the command answered first.
  EXPECT_EQ(test::lines(press("HI, WHY DON'T YOU RUN PAINT")), "I WILL NOW OPEN THE PROGRAM PAINT");
  EXPECT_FALSE(trace.hasFired("greeting HI"));
  EXPECT_FALSE(trace.hasFired("phrase 12"));
}

}  // namespace
}  // namespace zax
