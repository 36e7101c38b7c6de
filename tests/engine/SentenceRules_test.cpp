// The sentence rules pass: what a sentence gets and what it leaves behind.

#include "engine/SentenceRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/SentencePass.h"

namespace zax {
namespace {

using test::SentencePass;

constexpr const char* kHomePage =
    "@HEY, DID YOU KNOW I HAVE A HOMEPAGE AT https://omnizax.example.org/ ?"
    "@YOU CAN GET ADD IN KNOWLEDGE FROM IT FOR ME.";
constexpr const char* kAlwaysRight = "@I KNOW.  I'M ALWAYS RIGHT.";
constexpr const char* kCapitals = "@i like typing in capital letters.";

struct Case {
  const char* sentence;
  std::vector<double> draws;     // the random numbers the pass gets
  std::vector<int> fired;        // the sentence rules that fire, in order
  std::string reply;             // passReply
  const char* topic = "BEFORE";  // favouriteTopic afterwards; "BEFORE" is unchanged
  const char* remarkKey = "";
  const char* yesNoKey = "";
  const char* question = "0";  // pendingQuestion afterwards; "0" is unchanged
};

TEST(SentenceRules, RepliesTopicsKeysAndQuestions) {
  const Case cases[] = {
      // Nothing fires: an empty reply, the topic stays.
      {"HELLO THERE", {}, {}, ""},
      // Thanks are answered once, however many ways the sentence says them.
      {"THANK YOU, THANKS", {}, {14}, "@YOUR WELCOME"},
      // Pets: the pet's answer, topic, remark key and question 5.
      {"DO YOU HAVE A CAT", {}, {18}, "@NO. DO YOU HAVE A CAT?", "PETS", "PET", "", "5"},
      // Keywords are plain substrings: a catalog holds a cat.
      {"DO YOU HAVE A CATALOG?", {}, {18}, "@NO. DO YOU HAVE A CAT?", "PETS", "PET", "", "5"},
      // Several pets answer in the table's order, not the sentence's.
      {"DO YOU HAVE A CAT OR A DOG",
       {},
       {18},
       "@NO. DO YOU HAVE A DOGY?@NO. DO YOU HAVE A CAT?",
       "PETS",
       "PET",
       "",
       "5"},
      // No pet and no WHAT: an offer, and no question.
      {"DO YOU HAVE A CAR", {}, {18}, "@IF YOU GIVE ME ONE I WILL"},
      // No pet but WHAT: question 5, round(0.5 x 2) = 1 picks the answer; rule 150 adds its own.
      {"WHAT DO YOU HAVE",
       {0.5},
       {18, 150},
       "@I JUST DON'T KNOW.@A HARD DRIVE FULL OF MEMORIES.",
       "BEFORE",
       "",
       "",
       "5"},
      // CAPITAL after a space holds both chains of the verb.
      {"YOU TYPE IN CAPITAL LETTERS", {}, {19}, std::string(kCapitals) + kCapitals},
      {"YOU TYPE ALL CAPS", {}, {19}, kCapitals},
      // FOOD is asked for twice in the favourites.
      {"WHAT'S YOUR FAVORITE FOOD",
       {},
       {41},
       "@ELECTRICITY IS.@ELECTRICITY IS MY FAVORITE FOOD",
       "FAVORITES"},
      {"WHAT IS YOUR FAVORITE FRIEND", {}, {41}, "@BOB IS MY FAVORITE FRIEND", "FAVORITES"},
      // Praise: the later keyword wins; the draw picks the answer.
      {"ARE YOU SMART OR ARE YOU GOOD", {0.0}, {61}, "@I AM ALWAYS GOOD!"},
      {"ARE YOU SMART?", {0.5}, {61}, "@I AM VERY SMART.  ARE YOU SMART?", "BEFORE", "", "SMART"},
      {"ARE YOU STUPID", {0.5}, {61}, "@NO!  ARE YOU STUPID?", "BEFORE", "", "DUMB"},
      {"ARE YOU AN IDIOT", {0.0}, {61}, "@NO!  THAT'S A RUDE THING TO ASK!"},
      // One draw answers both the praise and the insult.
      {"ARE YOU NICE OR ARE YOU DUMB",
       {0.9},
       {61},
       "@YES.  WHY DO YOU ASK?@NO!  I HOPE YOUR NOT DUMB!"},
      // ARE YOU with neither a praise nor an insult leaves rule 61 silent.
      {"ARE YOU A COMPUTER", {}, {21}, "@NO WAY!  I AM A HUMAN JUST LIKE YOU.  TREAT ME LIKE ONE."},
      // Two rules whose keywords overlap both answer, in the table's order.
      {"ARE YOU A HUMAN COMPUTER?",
       {},
       {21, 22},
       "@NO WAY!  I AM A HUMAN JUST LIKE YOU.  TREAT ME LIKE ONE.@NO WAY!  I AM A HUMAN JUST LIKE "
       "YOU!"},
      // Each rule fires on its own keyword; 51 and 52 share a reply.
      {"YOU ARE RIGHT", {}, {51}, kAlwaysRight},
      {"YOU'RE RIGHT", {}, {52}, kAlwaysRight},
      {"YOU ARE RIGHT, YOU'RE RIGHT", {}, {51, 52}, std::string(kAlwaysRight) + kAlwaysRight},
      // Judgements: every word found, in the table's order, with its effect.
      {"THAT IS HORRIBLE AND SAD",
       {},
       {99},
       "@WHY IS IT SO HORRIBLE?@THAT'S TOO BAD",
       "BEFORE",
       "REASON"},
      {"THAT'S GOODBYE", {}, {99}, "@WHY NOT GREAT?"},
      {"THAT IS SCARY", {}, {99}, "@IT'S PROBALY NOT", "SOMETHING BEING SCARY"},
      // The topic of the last rule that names one is kept.
      {"I'M TIRED, DO YOU EAT?",
       {},
       {108, 157},
       "@I EAT ELECTRICITY AND I DON'T STOP EATING UNTIL YOU TURN ME OFF"
       "@PLEASE DON'T GO TO SLEEP YET!",
       "BEING TIRED"},
      // Whole-sentence rules, with and without their punctuation.
      {"WHAT ARE YOU?", {}, {10}, "@I AM NOT A WHAT."},
      {"WHAT ARE YOU", {}, {}, ""},
      {"TAKE A NAP", {}, {29}, "@WHY SHOULD I?", "BEFORE", "NAP"},
      {"TAKE A NAP.", {}, {}, ""},
      // The home page, named by every web word.
      {"DO YOU USE THE INTERNET?",
       {},
       {38, 132},
       std::string(kHomePage) + "@I LIKE THE INTERNET",
       "THE INTERNET"},
      {"GO TO HTTP://WWW.EXAMPLE.COM", {}, {35, 36}, std::string(kHomePage) + kHomePage},
      // Names: the friend is the user; the persona's name is the host's.
      {"WHO IS YOUR BEST FRIEND?", {}, {69}, "@BOB IS MY BEST FRIEND"},
      {"DO YOU KNOW ME?", {}, {215}, "@YES I DO, BOB"},
      {"WHAT'S YOUR NAME?", {}, {203}, "@MY NAME IS OMNI ZAX"},
      {"WHO ARE YOU?", {}, {223}, "@I AM OMNI ZAX"},
      // A friendly mood: round(0.9 x 3) = 3.
      {"HOW ARE YOU?", {0.9}, {220}, "@PERFECTLY FINE.  WHAT ABOUT YOU?"},
      {"CAN I KICK YOUR BUTT?", {}, {184}, "@I DON'T KNOW CAN YOU?", "BEFORE", "MEAN", "", "12"},
  };
  for (const Case& c : cases) {
    SentencePass pass;
    for (double r : c.draws) pass.random.push(r);
    pass.run(c.sentence);
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(pass.fired(), c.fired);
    EXPECT_EQ(pass.passReply(), c.reply);
    EXPECT_EQ(pass.state.text(Slot::favouriteTopic), c.topic);
    EXPECT_EQ(pass.state.remarkTopic, c.remarkKey);
    EXPECT_EQ(pass.state.yesNoTopic, c.yesNoKey);
    EXPECT_EQ(pass.state.text(Slot::pendingQuestion), c.question);
    EXPECT_EQ(pass.random.reseeds, 1);
  }
}

TEST(SentenceRules, ThePersonasNameIsTheOneTheHostShows) {
  SentencePass pass;
  pass.chat.computerName = "BLINKY";
  pass.run("WHAT IS YOUR NAME");
  EXPECT_EQ(pass.passReply(), "@MY NAME IS BLINKY");
  pass.run("TELL ME WHO YOU ARE");
  EXPECT_EQ(pass.passReply(), "@I AM BLINKY");
}

TEST(SentenceRules, TheAgeIsTheCalendarYearMinus1995) {
  const std::pair<int, const char*> cases[] = {
      {2000, "@I AM 5 YEARS OLD."}, {2030, "@I AM 35 YEARS OLD."}, {1995, "@I AM 0 YEARS OLD."}};
  for (const auto& [year, reply] : cases) {
    SentencePass pass;
    pass.clock.time.year = year;
    pass.run("HOW OLD ARE YOU?");
    EXPECT_EQ(pass.passReply(), reply) << year;
  }
}

TEST(SentenceRules, JokeAnswersFollowTheRequestsOfTheWholeProgramRun) {
  SentencePass pass;
  const char* requests[] = {
      "TELL ME A JOKE",           "DO YOU KNOW ANY JOKES?", "TELL ME A JOKE, TELL ME ANOTHER JOKE",
      "TELL ME A DIFFERENT JOKE", "TELL ME ANOTHER JOKE",   "TELL ME A JOKE"};
  const char* replies[] = {
      "@I CAN'T THINK OF ONE RIGHT NOW",
      "@I ONLY KNOW DUMB JOKES",
      "@I DON'T KNOW ANY JOKES NOW STOP ASKING",
      "@NO. NOW STOP ASKING ME.",
      "@NO. NOW STOP ASKING ME.@NOOOOOOOOOOOOOOOOOOOOOOOO.   STOP ASKING!!!!!!!!!",
      "@NO. NOW STOP ASKING ME.@NOOOOOOOOOOOOOOOOOOOOOOOO.   STOP ASKING!!!!!!!!!",
  };
  for (int i = 0; i < 6; ++i) {
    if (i == 2) pass.state.resetForMainMenu();  // a new person: the count goes on
    pass.run(requests[i]);
    EXPECT_EQ(pass.passReply(), replies[i]) << requests[i];
    EXPECT_EQ(pass.state.text(Slot::favouriteTopic), "JOKES. DO YOU KNOW ANY?");
  }
  EXPECT_EQ(pass.state.jokeRequests, 6);
}

TEST(SentenceRules, TheMoodAnswerIsRudeAfterRudenessWhateverTheDraw) {
  const char* kRude = "@BAD.  BECAUSE YOU ARE RUDE TO ME!  I DON'T ENJOY TALKING TO YOU.";
  const char* kFriendly[] = {"@I AM FINE. HOW ABOUT YOU?", "@I AM OKAY.  HOW ABOUT YOU?",
                             "@GOOD.  HOW ABOUT YOU?", "@PERFECTLY FINE.  WHAT ABOUT YOU?"};
  const double draws[] = {0.0, 0.2, 0.5, 0.9};  // round(r x 3) = 0, 1, 2, 3
  for (Slot counter : {Slot::insults, Slot::swears, Slot::hates, Slot::unkindness}) {
    for (long count : {1L, 2L}) {
      for (int k = 0; k < 4; ++k) {
        SentencePass pass;
        pass.state.setNumber(counter, count);
        pass.random.push(draws[k]);
        pass.run("HOW ARE YOU");
        EXPECT_EQ(pass.passReply(), count > 1 ? kRude : kFriendly[k])
            << slotName(static_cast<int>(counter)) << " " << count << " draw " << draws[k];
      }
    }
  }
  // The kept counters count, not this press's working copies.
  SentencePass pass;
  pass.work.insults = 5;
  pass.run("HOW ARE YOU");
  EXPECT_EQ(pass.passReply(), kFriendly[0]);
}

TEST(SentenceRules, AskingWhatToTalkAboutEndsThePassWithTheMarkerAlone) {
  SentencePass pass;
  pass.chat.automaticLearning = true;
  // Rules 1 and 97 fire first, 176 would fire later.
  pass.run("WHAT DO YOU WANT TO TALK ABOUT, MY FAVORITE CHRISTMAS");
  EXPECT_EQ(pass.fired(), (std::vector<int>{1, 97, 119}));
  EXPECT_EQ(pass.passReply(), "OMNI ZAX RULES!");
  EXPECT_EQ(pass.state.text(Slot::favouriteTopic), "BEFORE");
}

TEST(SentenceRules, NothingToTalkAboutReplacesEverythingBeforeItWithARemark) {
  SentencePass pass;
  pass.chat.automaticLearning = true;
  pass.run("THANKS, THERE IS NOTHING TO TALK ABOUT, TELL ME A JOKE");
  EXPECT_EQ(pass.fired(), (std::vector<int>{14, 167, 173}));
  const std::string& reply = pass.passReply();
  const std::string joke = "@I CAN'T THINK OF ONE RIGHT NOW";
  EXPECT_EQ(reply.find("YOUR WELCOME"), std::string::npos) << reply;
  EXPECT_EQ(reply.find("LEARNED"), std::string::npos) << reply;
  ASSERT_GT(reply.size(), joke.size());
  EXPECT_EQ(reply.front(), '@');
  EXPECT_TRUE(reply.ends_with(joke)) << reply;
  EXPECT_EQ(pass.state.text(Slot::favouriteTopic), "JOKES. DO YOU KNOW ANY?");
}

// The whole press: the pet question is shown and stays pending for the next line.
class SentenceRulesInThePipeline : public test::EngineFixture {};

TEST_F(SentenceRulesInThePipeline, DoYouHaveACatIsAnsweredAndLeavesQuestionFive) {
  const Outcome outcome = press("do you have a cat");
  EXPECT_EQ(test::lines(outcome), "NO. DO YOU HAVE A CAT?");
  EXPECT_TRUE(trace.hasFired("sentence 18"));
  EXPECT_EQ(state.text(Slot::pendingQuestion), "5");
  EXPECT_EQ(state.remarkTopic, "PET");
  EXPECT_EQ(state.text(Slot::favouriteTopic), "PETS");
}

}  // namespace
}  // namespace zax
