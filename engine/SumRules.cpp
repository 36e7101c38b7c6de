// Sums: the persona is no good at them, guesses an answer from 0 to 999 and
// waits to hear whether it was right.

#include "engine/SumRules.h"

#include "engine/FollowUps.h"

namespace zax {
namespace {

constexpr std::string_view kNoAttention = "@I NEVER PAID ATTENSION IN MATH CLASS, BUT IS IT ";

// The guess is written with a blank in front: "@IS IT " + " 42" + "?".
// clang-format off
constexpr GroupRule kSums[] = {
    {.when = all("PLUS"), .reply = "@I'M NOT REAL GOOD AT MATH, BUT IS IT ",
     .follow = Follow::guessedNumber, .after = "?", .question = kSumsQuestionCode,
     .sample = "WHAT IS 2 PLUS 2"},
    {.when = all("MINUS"), .reply = "@IS IT MAYBE ", .follow = Follow::guessedNumber, .after = "?",
     .question = kSumsQuestionCode, .sample = "WHAT IS 5 MINUS 2"},
    {.when = all("MULTIPLIED"), .reply = kNoAttention, .follow = Follow::guessedNumber,
     .after = "?", .question = kSumsQuestionCode, .sample = "3 MULTIPLIED BY 4"},
    {.when = all("DIVIDED"), .reply = kNoAttention, .follow = Follow::guessedNumber, .after = "?",
     .question = kSumsQuestionCode, .sample = "8 DIVIDED BY 2"},
    {.when = all(" + "), .reply = "@I NEVER PAID ATTENSION IN MATH CLASS.  I DON'T KNOW ANY MATH",
     .question = kSumsQuestionCode, .sample = "2 + 2"},
    {.when = all(" - "), .reply = "@IS IT ", .follow = Follow::guessedNumber, .after = "?",
     .question = kSumsQuestionCode, .sample = "5 - 2"},
    {.when = all(" X "), .reply = kNoAttention, .follow = Follow::guessedNumber, .after = "?",
     .question = kSumsQuestionCode, .sample = "3 X 4"},
    {.when = all(" * "), .reply = kNoAttention, .follow = Follow::guessedNumber, .after = "?",
     .question = kSumsQuestionCode, .sample = "3 * 4"},
    {.when = all(" / "), .reply = kNoAttention, .follow = Follow::guessedNumber, .after = "?",
     .question = kSumsQuestionCode, .sample = "8 / 2"},
};
// clang-format on

}  // namespace

void sumRules(Press& press) { applyRules(kSums, "sums", press); }

std::span<const GroupRule> sumTable() { return kSums; }

}  // namespace zax
