/*
 * Collects the persona's answers to set phrases in a text of their own. applyPhraseRules runs the
 * numbered table over the sentence, and each row that fires adds its segment to a local string,
 * which then goes to press.state.phraseReply and not straight into the press's reply. Most rows
 * are a text and a fixed answer; rule 12 has a test function of its own, and rules 12 and 41 draw
 * their words at random. Since rows do not shut each other out, one sentence can gather several
 * segments in table order.
 */
#include "engine/PhraseRules.h"

namespace zax {
namespace {

// Rule 12: a bare question word gets one shrug, however many words there are.
// GUESS WHAT (rule 11) has its own answer, so its WHAT does not count here.
bool holdsQuestionWord(const Press& p) {
  // GUESS WHAT takes every WHAT of the sentence out of account, but not the other question words:
  // "GUESS WHAT" alone is no match, while "GUESS WHAT HAPPENED WHEN I LEFT" still matches through
  // WHEN.
  if (!p.holds("GUESS WHAT") && p.holds("WHAT")) return true;
  // These are found inside words as well: SHOW ME holds HOW, so it gets a shrug from rule 12
  // before the answer of rule 25.
  return findAny(p.sentence, {"WHY", "HOW", "WHEN", "WHERE"});
}

// "WHY NOT" draws a shrug here and then gets the fixed answer of rule 18 behind it.
void drawShrug(Press& p, std::string& reply) {
  static constexpr std::string_view kShrugs[] = {
      "@I DON'T KNOW, NOR DO I CARE", "@UHHH, I DON'T KNOW",
      "@UMMM, I DO NOT KNOW.",        "@WHY DO YOU CARE?",
      "@I DON'T KNOW.  DO YOU?",
  };
  // The bound is the highest index, 4 for five shrugs, and has to grow with the list.
  reply += kShrugs[drawRounded(p.random, 4)];
}

// Rule 41: one gloomy WHAT IF of the persona's own, then the same dismissal.
void drawWhatIf(Press& p, std::string& reply) {
  // clang-format off
  static constexpr std::string_view kWhatIfs[] = {
      "@WHAT IF I SUDDENLY BLOW UP?", "@WHAT IF THE EARTH SUDDENLY STOPS SPINNING?",
      "@WHAT IF THE SKY FALLS DOWN?", "@WHAT IF I SUDDENLY TAKE OVER YOUR COMPUTER?",
  };
  // clang-format on
  reply += kWhatIfs[drawRounded(p.random, 3)];
  // Added after whichever line was drawn. "WHAT IF IT RAINS" also holds WHAT, so its full answer
  // has three segments: a shrug from rule 12, the drawn WHAT IF and this dismissal.
  reply += "@WHAT IF, WHAT IF, WHAT IF?  DON'T BET ON IT.";
}

// For rules 1 to 3, which also share the remark key DOIT.
constexpr std::string_view kDoIt = "@THEN WHY DON'T YOU DO IT?";
// For rules 4 to 9, the denials of rules 1 to 3. The NOT or N'T stands inside the phrase, so "I
// WOULD NOT LIKE TO SLEEP" does not hold I WOULD LIKE TO and cannot fire both sides.
constexpr std::string_view kWhyNotWant = "@WHY DON'T YOU WANT TO?";
// For rules 15 to 18. ARENT and AREN'T are separate rows because the apostrophe is part of the
// text compared. All four phrases hold WHY, so rule 12 adds its shrug first.
constexpr std::string_view kWontTell = "@I DON'T WANT TO TELL YOU.";
// Answers the denied forms, rules 32 and 33, for NEED TO and HAVE TO alike.
constexpr std::string_view kMaybeIDoHaveTo = "@MAYBE I DO HAVE TO.  MAYBE YOU HAVE TO";
// For rules 34 and 37. "YOU DO NEED TO REST" does not hold YOU NEED TO, so the form with DO needs
// its own row.
constexpr std::string_view kMaybeIDontNeedTo = "@MAYBE I DON'T NEED TO.  MAYBE YOU NEED TO";
// For rules 35 and 38, split for the same reason.
constexpr std::string_view kMaybeIDontHaveTo = "@MAYBE I DON'T HAVE TO.  MAYBE YOU HAVE TO";
// For rules 43 and 44. "THEY ARE ALWAYS LATE" holds THEY ARE too and gets the answer of rule 10
// first; with THEY'RE only rule 43 of the two fires.
constexpr std::string_view kWhyThinkThey = "@WHY DO YOU THINK THEY ARE?";

// Every rule that fires appends; no rule stops the list.
// clang-format off
constexpr GroupRule kPhraseRules[] = {
    {.number = 1, .when = all("I WOULD LIKE TO"), .reply = kDoIt, .remarkKey = "DOIT",
     .sample = "I WOULD LIKE TO SLEEP"},
    {.number = 2, .when = all("I WOULD LOVE TO"), .reply = kDoIt, .remarkKey = "DOIT",
     .sample = "I WOULD LOVE TO FLY"},
    {.number = 3, .when = all("I WOULD ENJOY"), .reply = kDoIt, .remarkKey = "DOIT",
     .sample = "I WOULD ENJOY A SWIM"},
    {.number = 4, .when = all("I WOULD NOT LIKE TO"), .reply = kWhyNotWant,
     .sample = "I WOULD NOT LIKE TO SLEEP"},
    {.number = 5, .when = all("I WOULD NOT LOVE TO"), .reply = kWhyNotWant,
     .sample = "I WOULD NOT LOVE TO FLY"},
    {.number = 6, .when = all("I WOULD NOT ENJOY"), .reply = kWhyNotWant,
     .sample = "I WOULD NOT ENJOY A SWIM"},
    {.number = 7, .when = all("I WOULDN'T LIKE TO"), .reply = kWhyNotWant,
     .sample = "I WOULDN'T LIKE TO SLEEP"},
    {.number = 8, .when = all("I WOULDN'T LOVE TO"), .reply = kWhyNotWant,
     .sample = "I WOULDN'T LOVE TO FLY"},
    {.number = 9, .when = all("I WOULDN'T ENJOY"), .reply = kWhyNotWant,
     .sample = "I WOULDN'T ENJOY A SWIM"},
    {.number = 10, .when = all("THEY ARE"), .reply = "@ARE THEY REALLY?",
     .sample = "THEY ARE LATE"},
    {.number = 11, .when = all("GUESS WHAT"), .reply = "@I DON'T KNOW.  TELL ME.",
     .sample = "GUESS WHAT"},
    {.number = 12, .test = holdsQuestionWord, .then = drawShrug, .sample = "WHY"},
    {.number = 13, .when = all("ANSWER"), .reply = "@I DON'T KNOW AN ANSWER", .topic = "ANSWERS",
     .sample = "ANSWER ME"},
    {.number = 14, .when = all("JUST"), .reply = "@OKAY.", .sample = "JUST DO IT"},
    {.number = 15, .when = all("WHY ARENT"), .reply = kWontTell, .sample = "WHY ARENT YOU HAPPY"},
    {.number = 16, .when = all("WHY ARE YOU NOT"), .reply = kWontTell,
     .sample = "WHY ARE YOU NOT HAPPY"},
    {.number = 17, .when = all("WHY AREN'T"), .reply = kWontTell, .sample = "WHY AREN'T YOU HAPPY"},
    {.number = 18, .when = all("WHY NOT"), .reply = kWontTell, .sample = "WHY NOT"},
    {.number = 19, .when = all("I'M GOING"), .reply = "@DO YOU THINK IT WILL BE FUN?",
     .remarkKey = "FN", .sample = "I'M GOING TO THE ZOO"},
    {.number = 20, .when = all("INTELLIGEN"), .reply = "@I AM VERY INTELLIGENT",
     .sample = "INTELLIGENCE"},
    {.number = 21, .when = all("DO YOU WANT TO TALK"), .reply = "@I WANT TO TALK.",
     .sample = "DO YOU WANT TO TALK"},
    {.number = 22, .when = all("I SEE"), .reply = "@I DON'T", .sample = "I SEE"},
    {.number = 23, .when = all("PROGRAMMER"),
     .reply = "@MY PROGRAMMER BUILT ME, BUT I TAUGHT MYSELF EVERYTHING ELSE.",
     .topic = "MY PROGRAMMER", .sample = "WHO IS YOUR PROGRAMMER"},
    {.number = 24, .when = all("SEE YOU"),
     .reply = "@TOO BAD I CAN'T SEE YOU. (I'M BLIND) BUT FORGET THAT.  PLEASE DON'T LEAVE!",
     .sample = "SEE YOU LATER"},
    {.number = 25, .when = all("SHOW ME"), .reply = "@I DON'T WANT TO", .sample = "SHOW ME"},
    {.number = 26, .when = all("IS IT"), .reply = "@UMM, I DON'T KNOW?", .sample = "IS IT RAINING"},
    {.number = 27, .when = all("NO ONE", "GAVE ME"), .reply = "@DID YOU ASK FOR ONE?",
     .sample = "NO ONE GAVE ME A PRESENT"},
    {.number = 28, .when = all("NO YOU DON'T"), .reply = "@HOW DO YOU KNOW?",
     .sample = "NO YOU DON'T"},
    {.number = 29, .when = all("MUCH BETTER"), .reply = "@IS IT REALLY?", .sample = "MUCH BETTER"},
    {.number = 30, .when = all("COUNGRATULATIONS"), .reply = "@THANK YOU",
     .sample = "COUNGRATULATIONS"},
    {.number = 31, .when = all("DID YOU HAVE"), .reply = "@I DON'T RECALL",
     .sample = "DID YOU HAVE FUN"},
    {.number = 32, .when = all("YOU DON'T NEED TO"), .reply = kMaybeIDoHaveTo,
     .sample = "YOU DON'T NEED TO SHOUT"},
    {.number = 33, .when = all("YOU DON'T HAVE TO"), .reply = kMaybeIDoHaveTo,
     .sample = "YOU DON'T HAVE TO SHOUT"},
    {.number = 34, .when = all("YOU NEED TO"), .reply = kMaybeIDontNeedTo,
     .sample = "YOU NEED TO REST"},
    {.number = 35, .when = all("YOU HAVE TO"), .reply = kMaybeIDontHaveTo,
     .sample = "YOU HAVE TO REST"},
    {.number = 36, .when = all("I EXPECT"), .reply = "@WHY DO YOU EXPECT IT?",
     .remarkKey = "REASON", .sample = "I EXPECT RAIN"},
    {.number = 37, .when = all("YOU DO NEED TO"), .reply = kMaybeIDontNeedTo,
     .sample = "YOU DO NEED TO REST"},
    {.number = 38, .when = all("YOU DO HAVE TO"), .reply = kMaybeIDontHaveTo,
     .sample = "YOU DO HAVE TO REST"},
    {.number = 39, .when = all("IS WRONG"), .reply = "@IT MIGHT BE RIGHT.",
     .sample = "THAT IS WRONG"},
    {.number = 40, .when = all("IS RIGHT"), .reply = "@IT MIGHT BE WRONG.",
     .sample = "THAT IS RIGHT"},
    {.number = 41, .when = all("WHAT IF "), .then = drawWhatIf, .sample = "WHAT IF IT RAINS"},
    {.number = 42, .when = all("ALL ", "ARE "), .reply = "@ARE THEY REALLY? ARE YOU?",
     .sample = "ALL CATS ARE GREY"},
    {.number = 43, .when = all("THEY'RE ALWAYS "), .reply = kWhyThinkThey, .remarkKey = "REASON",
     .sample = "THEY'RE ALWAYS LATE"},
    {.number = 44, .when = all("THEY ARE ALWAYS "), .reply = kWhyThinkThey, .remarkKey = "REASON",
     .sample = "THEY ARE ALWAYS LATE"},
    {.number = 45, .when = all("MY ", "MADE ME "), .reply = "@ARE YOU HAPPY BECAUSE OF THIS?",
     .sample = "MY BROTHER MADE ME LAUGH"},
};
// clang-format on

}  // namespace

// Call it once per sentence: a second call replaces the phrase reply of the first.
void applyPhraseRules(Press& press) {
  std::string reply;
  applyRules(kPhraseRules, "phrase", press, reply);
  // Stored even when no rule fired, so that an empty result clears what an earlier sentence left
  // behind.
  press.state.phraseReply = std::move(reply);
}

// The rows in the order they are tried, for reading only; the view stays valid for the whole run.
std::span<const GroupRule> phraseRuleTable() { return kPhraseRules; }

}  // namespace zax
