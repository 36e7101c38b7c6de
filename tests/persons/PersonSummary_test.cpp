/*
 * Pins down the text that sums up a person from the counts kept about them, blanks included. Each
 * case builds a Person, passes it with a form (menu or exit) to personSummary, and compares the
 * whole text, so a sentence in the wrong place fails as surely as a wrong word. The kindness
 * score, the verdict chosen from it and the annoyance percentage are then checked apart, at the
 * values where the result changes. Nothing is shared between the tests but the helper and one
 * verdict text.
 */
#include "persons/PersonSummary.h"

#include <gtest/gtest.h>

#include <functional>

namespace zax {
namespace {

// The two blanks at the end belong to the verdict: a love sentence, when there is one, follows
// them directly.
constexpr const char* kVeryKind =
    "You were very kind and fun to talk to, I enjoyed talking to you very much.  ";

// Lets a case name just the counts it is about; what change does not touch keeps the value a new
// Person has.
Person person(const char* name, const char* gender, const std::function<void(Person&)>& change) {
  Person p;
  p.name = name;
  p.gender = gender;
  change(p);
  return p;
}

TEST(PersonSummary, SentencesInOrderUnderTheirConditions) {
  struct Case {
    const char* what;
    Person person;
    SummaryForm form;
    // A std::string because most expectations are joined to kVeryKind, and two plain character
    // pointers cannot be added.
    std::string summary;
  };
  const Case cases[] = {
      {"a new male person: four blanks between name and gender, score 0",
       person("BOB", "M", [](Person&) {}), SummaryForm::menu,
       std::string("Your name is BOB.    You are a male.  ") + kVeryKind},
      {"one swear is singular", person("BOB", "M", [](Person& p) { p.swears = 1; }),
       SummaryForm::menu,
       std::string("Your name is BOB.    You are a male.  You swore at me 1 time.  ") + kVeryKind},
      {"17 annoyances are 100% with no blank after it; hates plural",
       person("ANN", "F",
              [](Person& p) {
                // 17 annoyances make 17 * 100 / 17 = 100 percent. The sentence ends without a
                // blank, so "Sob" stands right against its full stop.
                p.annoyance = 17;
                p.hates = 2;
              }),
       SummaryForm::exit,
       "Your name is ANN.    You are a female.  You annoyed me 100% of the time.Sob, You said "
       "you hate me 2 times.  You were nice to talk to, I enjoyed it.  "},
      {"one annoyance in 15 digits", person("BOB", "M", [](Person& p) { p.annoyance = 1; }),
       SummaryForm::menu,
       std::string("Your name is BOB.    You are a male.  You annoyed me 5.88235294117647% of the "
                   "time.") +
           kVeryKind},
      {"a score of exactly 20 is very kind but earns no love sentence",
       person("BOB", "M",
              [](Person& p) {
                p.loves = 1;
                // The number of feelings shared does not show in the text, though four are
                // counted. Its sentence brings a blank of its own, which makes three after "love
                // me." where the verdict alone would follow after two.
                p.feelingsShared = 4;
                p.unkindness = 3;
              }),
       SummaryForm::menu,
       std::string("Your name is BOB.    You are a male.  You were not nice to me.  You said you "
                   "love me.   You told me how you feel.  ") +
           kVeryKind},
      {"kind and loving, exit form, female",
       person("ANN", "F",
              [](Person& p) {
                p.compliments = 1;
                p.loves = 1;
                p.feelingsShared = 1;
              }),
       SummaryForm::exit,
       std::string("Your name is ANN.    You are a female.  You complimented me.  You said you "
                   "love me.   You told me how you feel.  ") +
           kVeryKind + "and I love you.  "},
      {"kind and loving, menu form, male",
       person("BOB", "M",
              [](Person& p) {
                p.compliments = 1;
                p.loves = 1;
              }),
       SummaryForm::menu,
       std::string("Your name is BOB.    You are a male.  You complimented me, thank you.  You "
                   "said you love me.  ") +
           kVeryKind + "I like you very much"},
      {"the menu form names any keyboard banging",
       person("BOB", "M", [](Person& p) { p.keyboardBangs = 2; }), SummaryForm::menu,
       std::string("Your name is BOB.    You are a male.  You banged on my keyboard ex: "
                   "fsdakjklsjdahksafdksafdjkfdsa.  ") +
           kVeryKind},
      {"the exit form names keyboard banging only when it happened once",
       person("BOB", "M", [](Person& p) { p.keyboardBangs = 2; }), SummaryForm::exit,
       std::string("Your name is BOB.    You are a male.  ") + kVeryKind},
      {"the exit form with one keyboard bang",
       person("BOB", "M", [](Person& p) { p.keyboardBangs = 1; }), SummaryForm::exit,
       std::string("Your name is BOB.    You are a male.  You banged on my keyboard ex: "
                   "fsdakjklsjdahksafdksafdjkfdsa.  ") +
           kVeryKind},
      {"insults, confusion and the favourite topic",
       person("BOB", "M",
              [](Person& p) {
                // Three insults give "times" and one confusion gives "time". The topic is repeated
                // just as it is stored.
                p.insults = 3;
                p.confusions = 1;
                p.favouriteTopic = "WEATHER";
              }),
       SummaryForm::exit,
       std::string("Your name is BOB.    You are a male.  You insulted me 3 times.  You confused "
                   "me 1 time.  I REALLY LIKED TALKING ABOUT WEATHER.  ") +
           kVeryKind},
      {"a rude person in love hears no love sentence",
       person("BOB", "M",
              [](Person& p) {
                // Fixes the order insults, swears, hates, love, verdict. Being loved does not
                // soften a rude verdict or add an answer to it.
                p.insults = 5;
                p.swears = 3;
                p.hates = 2;
                p.loves = 1;
              }),
       SummaryForm::menu,
       "Your name is BOB.    You are a male.  You insulted me 5 times.  You swore at me 3 times.  "
       "Sob, You said you hate me 2 times.  You said you love me.  YOU were almost always RUDE, "
       "and I DIDN'T ENJOY talking to YOU.  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(personSummary(c.person, c.form), c.summary) << c.what;
  }
}

TEST(PersonSummary, ScoreAndVerdicts) {
  // The same counts as the kind and loving exit case above; their score of -6 shows that the scale
  // goes below zero.
  const Person kind = person("ANN", "F", [](Person& p) {
    p.compliments = 1;
    p.loves = 1;
    p.feelingsShared = 1;
  });
  EXPECT_DOUBLE_EQ(kindnessScore(kind), -6);
  // One hate more than the rude person above, whose verdict belongs to the band from just over 80
  // to 90; this one scores 100.
  const Person rude = person("BOB", "M", [](Person& p) {
    p.insults = 5;
    p.swears = 3;
    p.hates = 3;
  });
  EXPECT_DOUBLE_EQ(kindnessScore(rude), 100);

  struct Case {
    double score;
    const char* verdict;
  };
  // Lower scores are kinder, and the upper end of a band belongs to it: 20 is still very kind and
  // 20.5 is not, 80 is mostly rude and 80.1 almost always.
  const Case cases[] = {
      {-6, kVeryKind},
      {20, kVeryKind},
      {20.5, "You were nice to talk to, I enjoyed it.  "},
      {30, "You were nice to talk to, I enjoyed it.  "},
      {31, "You were sometimes nice and sometimes rude.  "},
      {40, "You were sometimes nice and sometimes rude.  "},
      {40.1, "You were mostly rude, but SOMETIMES nice.  "},
      {75, "You were mostly rude, but SOMETIMES nice.  "},
      {80, "You were mostly rude, but SOMETIMES nice.  "},
      {80.1, "YOU were almost always RUDE, and I DIDN'T ENJOY talking to YOU.  "},
      {90, "YOU were almost always RUDE, and I DIDN'T ENJOY talking to YOU.  "},
      {90.1, "Sob, cry, sniff, snort.  You were very uncivilized and you made me sad!  "},
  };
  for (const auto& c : cases) EXPECT_EQ(kindnessVerdict(c.score), c.verdict) << c.score;
}

TEST(PersonSummary, AnnoyancePercentHasNoTrailingZeros) {
  // 100 / 17 is 5.882352941176470..., cut to 15 significant digits; the next line has two digits
  // before the point and so one fewer after it.
  EXPECT_EQ(annoyancePercent(1), "5.88235294117647");
  EXPECT_EQ(annoyancePercent(2), "11.7647058823529");
  EXPECT_EQ(annoyancePercent(17), "100");
  // The percentage is not capped: 34 annoyances are 34 * 100 / 17 = 200.
  EXPECT_EQ(annoyancePercent(34), "200");
}

TEST(PersonSummary, MessagesAroundTheSummary) {
  // The name is given without its extension, which the message adds; the summary goes in unchanged
  // at the end.
  EXPECT_EQ(savedMessage("BOB", "S."),
            "Your file was automaticaly saved as BOB.ZAX with the following information about "
            "you: S.");
  EXPECT_EQ(erasingMessage("S."),
            "Since you're erasing my memory of you, I'll tell you everything I know about you: "
            "S.");
}

}  // namespace
}  // namespace zax
