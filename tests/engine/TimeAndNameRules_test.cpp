/*
 * Covers the answers about time, date and name, and the dialogue that renames the user. The
 * fixture's host hands out queued answers and records prompts and messages, so the test can see
 * whether the user was asked. A new name must reach both the chat, where it lasts, and the current
 * press; the pipeline test at the end follows it through both.
 */
#include <gtest/gtest.h>

#include "engine/TimeAndNameRules.h"
#include "support/RuleFixture.h"

namespace zax {
namespace {

using test::RuleFixture;

class TimeAndNameRulesTest : public RuleFixture {};

TEST_F(TimeAndNameRulesTest, EverySampleFiresItsRule) {
  host.inputAnswers = {"ALICE"};
  expectSamplesFire(timeAndNameTable(), "time-and-name", timeAndNameRules);
}

TEST_F(TimeAndNameRulesTest, TimeDateAndTheKnownName) {
  struct Case {
    const char* sentence;
    const char* reply;
  };
  const Case cases[] = {
      {"WHAT TIME IS IT", "@THE TIME IS 14:05:09"},
      {"WHAT DAY IS IT", "@TODAY IS 12-14-2026"},
      {"I AM BOB", "@I KNOW YOU'RE BOB"},
      {"I AM BOBBY", "@I KNOW YOU'RE BOB"},  // the name is found inside a longer word
  };
  for (const auto& c : cases) {
    Press& p = start(c.sentence);
    timeAndNameRules(p);
    EXPECT_EQ(p.reply, c.reply) << c.sentence;
  }
  EXPECT_TRUE(host.inputs.empty());
}

TEST_F(TimeAndNameRulesTest, AnEmptyUserNameIsNotFoundInEverySentence) {
  Press& p = start("NICE WEATHER");
  // An empty string is found in every text, so a plain search for the user's name would answer
  // this sentence too.
  p.userName.clear();
  timeAndNameRules(p);
  EXPECT_EQ(p.reply, "");
  EXPECT_TRUE(host.inputs.empty());
}

TEST_F(TimeAndNameRulesTest, SayingYouAreNotYourselfAsksForTheNewName) {
  struct Case {
    std::optional<std::string> answer;
    const char* reply;
    const char* newName;
    const char* message;  // "" for none
  };
  // The answer is trimmed and put in capitals, so " alice " becomes ALICE. For zax the greeting
  // still shows the typed name, while the stored name is already VEK.
  const Case cases[] = {
      {" alice ", "@@HELLO, ALICE, FORMER BOB", "ALICE", ""},
      // The persona keeps its own name: the user becomes VEK.
      {"zax", "@@HELLO, ZAX, FORMER BOB", "VEK", "I'm ZAX, you're new name is Vek"},
      // Cancelled: the name is emptied.
      {std::nullopt, "@@HELLO, , FORMER BOB", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    // Each case renames the user, so the old name has to be put back first.
    chat.personName = "BOB";
    host.inputAnswers = {c.answer};
    host.inputs.clear();
    host.messages.clear();
    Press& p = start("I'M NOT BOB", "@SAID BEFORE");
    timeAndNameRules(p);
    EXPECT_EQ(host.inputPrompts(),
              std::vector<std::string>{"YOU'RE NOT BOB?  THEN WHAT'S YOUR ``NEW NAME''?"});
    // Nothing is left of "@SAID BEFORE": the name change starts the reply over.
    EXPECT_EQ(p.reply, c.reply);
    EXPECT_EQ(p.work.topic, "BOB, WHY DID YOU SAY YOU WERE THIS PERSON");
    EXPECT_EQ(chat.personName, c.newName);
    EXPECT_EQ(p.userName, c.newName);
    const std::vector<std::string> messages =
        *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(host.messageTexts(), messages);
  }
}

class NameChangeInPipelineTest : public test::EngineFixture {};

TEST_F(NameChangeInPipelineTest, TheNewNameHoldsForTheRestOfThePressAndAfter) {
  host.inputAnswers = {"alice"};
  const Outcome outcome = press("I AM NOT BOB. WHO AM I?");
  EXPECT_EQ(test::lines(outcome), "HELLO, ALICE, FORMER BOB|YOU ARE ALICE");
  EXPECT_EQ(chat.personName, "ALICE");
  EXPECT_EQ(test::lines(press("WHO AM I")), "YOU ARE ALICE");
}

}  // namespace
}  // namespace zax
