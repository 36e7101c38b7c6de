// The feelings rules: the user telling how they feel ("I'M SAD", "I AM NOT
// HAPPY"). Every feeling word found is answered and counted.

#include <string>

#include "engine/MoodRules.h"

namespace zax {
namespace {

struct FeelingAnswer {
  std::string_view reply;
  bool asksHowYouFeel = false;  // leaves remarkTopic "FEEL" for the next sentence
};

struct Feeling {
  std::string_view keyword;
  FeelingAnswer plain;
  FeelingAnswer negated;  // when the sentence holds "NOT"
};

constexpr FeelingAnswer kFeel(std::string_view reply) { return {reply, true}; }

constexpr Feeling kFeelings[] = {
    {"HAPPY", {"@THAT'S GOOD"}, {"@THAT'S TOO BAD.  BE HAPPY."}},
    {"EXITED", {"@WHY ARE YOU SO EXITED"}, {"@DO YOU WWANT TO BE EXITED"}},
    {"SICK", {"@THAT MAKES ME SAD. I HOPE YOU GET BETTER."}, {"@I'M SO HAPPY YOUR NOT SICK!"}},
    {"SAD", kFeel("@WHY?  WHAT'S THE MATTER?"), {"@THAT'S GOOD."}},
    {"MAD", kFeel("@WHY?  WHAT MAKES YOU SO MAD?"), {"@THAT'S GREAT."}},
    {"ANGRY", kFeel("@WHY? WHAT MAKES YOU SO ANGRY?"), {"@THAT'S GOOD."}},
    {"DEPRESSED", {"@CHEER UP.  DO SOMETHING."}, {"@I'M HAPPY!"}},
    {"GLAD", {"@I'M VERY HAPPY FOR YOU"}, {"@THEN BE GLAD."}},
    {"BETTER", {"@THAT'S GOOD"}, kFeel("@WHAT WILL MAKE YOU BETTER?")},
    {"BAD", kFeel("@WHY?"), {"@THAT'S GOOD."}},
    {"WORSE", {"@THAT'S TOO BAD"}, {"@THAT'S GOOD."}},
};

// After a plain feeling the persona may move on to another topic; 4 keeps it.
constexpr std::string_view kTopicsAfterFeeling[] = {"YOU", "YOUR FEELINGS",
                                                    "UHH.  SOMETHING ELSE."};

}  // namespace

void feelingsRules(Press& p) {
  if (!findAny(p.sentence, {"I'M", "I AM", "I FEEL"})) return;
  const bool negated = p.holds("NOT");
  bool felt = false;
  for (const Feeling& feeling : kFeelings) {
    if (!p.holds(feeling.keyword)) continue;
    p.fired("mood", "feeling " + std::string(feeling.keyword));
    const FeelingAnswer& answer = negated ? feeling.negated : feeling.plain;
    p.append(answer.reply);
    ++p.work.feelingsShared;
    if (answer.asksHowYouFeel) p.state.remarkTopic = "FEEL";
    felt = true;
  }
  if (!felt || negated) return;
  const int t = drawWhole(p.random, 4) + 1;
  if (t <= 3) p.work.topic = kTopicsAfterFeeling[t - 1];
}

}  // namespace zax
