// The question rules' own table and the remarks a rude user gets now and
// then; the sums sit between them.

#include "engine/QuestionRules.h"

#include "engine/SumRules.h"

namespace zax {
namespace {

// Shared by the four YES and NO rows, which spell the phrase with and without its comma. The
// keywords stop at DO, so NO I DO also fires on NO I DON'T.
constexpr std::string_view kAreYouSure = "@ARE YOU SURE?";

// clang-format off
constexpr GroupRule kQuestions[] = {
    {.when = all("ARE YOUR", "WHAT"), .reply = "@MAYBE THEY ARE.",
     .sample = "WHAT ARE YOUR HOBBIES"},
    {.when = all("YOU'RE RUDE"), .reply = "@I'M ONLY RUDE IF YOU'RE RUDE.", .unkindness = 1,
     .sample = "YOU'RE RUDE"},
    {.when = all("YOU ARE RUDE"), .reply = "@I'M ONLY RUDE IF YOU'RE RUDE.", .unkindness = 1,
     .sample = "YOU ARE RUDE"},
    {.when = all("I PROMISE"), .reply = "@ALRIGHT.", .sample = "I PROMISE"},
    {.when = all("I LIKE YOU"), .reply = "@THANK YOU.", .sample = "I LIKE YOU"},
    {.when = all("I DON'T LIKE YOU"), .reply = "@SOB.  SNIFF.  WHY NOT?", .remarkKey = "LIKEYOU",
     .sample = "I DON'T LIKE YOU"},
    {.when = all("YES, I DO"), .reply = kAreYouSure, .sample = "YES, I DO"},
    {.when = all("NO, I DO"), .reply = kAreYouSure, .sample = "NO, I DO NOT"},
    {.when = all("YES I DO"), .reply = kAreYouSure, .sample = "YES I DO"},
    {.when = all("NO I DO"), .reply = kAreYouSure, .sample = "NO I DON'T"},
    {.when = all("YOU ARE ZAX"), .reply = "@I KNOW I AM.", .sample = "YOU ARE ZAX"},
    {.when = all("YOU'RE ZAX"), .reply = "@I KNOW I AM.", .sample = "YOU'RE ZAX"},
};
// clang-format on

constexpr std::string_view kRudeRemarks[] = {
    "@I HATE TALKING TO PEOPLE WHO INSULT ME OR SWEAR.",
    "@DO YOU KNOW WHAT?  I THINK YOU'RE RUDE SOMETIMES.",
    "@I'M GOING TO LEAVE IF YOU DON'T STOP BEING RUDE.",
    "@I DON'T FEEL LIKE TALKING TO YOU.  YOU'RE RUDE",
};

}  // namespace

void rudeRemark(Press& press) {
  const WorkingValues& w = press.work;
  // One counter has to reach 3 before a remark is possible: insults at 3 passes, while 2 in all
  // four returns here without using up a random number.
  if (w.insults <= 2 && w.hates <= 2 && w.unkindness <= 2 && w.swears <= 2) return;
  // k = 3 has half the chance of the values between 0 and 3: one in six.
  if (drawRounded(press.random, 3) != 3) return;
  // A second, separate draw picks the remark. It gives 0 to 3, one index for each entry of
  // kRudeRemarks, so the bound has to follow the array's size.
  const int j = drawRounded(press.random, 3);
  press.append(kRudeRemarks[j]);
  press.fired("rude-remark", j);
}

void questionRules(Press& press) {
  applyRules(kQuestions, "questions", press);
  sumRules(press);
  // Running after the table lets this see unkindness raised by the same sentence: at 2, YOU'RE
  // RUDE makes it 3 and a remark becomes possible.
  rudeRemark(press);
}

std::span<const GroupRule> questionTable() { return kQuestions; }

}  // namespace zax
