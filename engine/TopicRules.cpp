#include "engine/TopicRules.h"

namespace zax {
namespace {

// Asked about a girlfriend, the persona asks a female user out.
void askHerOut(Press& p, std::string& reply) {
  if (p.work.gender != "F") return;
  reply += "@WILL YOU BE MY GIRLFRIEND?";
  p.state.setNumber(Slot::pendingQuestion, 200);
}

// clang-format off
constexpr GroupRule kSmallTalk[] = {
    {.when = all("THIS IS A", "DAY"), .reply = "@IS IT REALLY THAT KIND OF DAY?", .question = 4,
     .sample = "THIS IS A LOVELY DAY"},
    {.when = any("DO YOU HAVE A GIRLFRIEND", "DO YOU HAVE A GIRL FRIEND"), .reply = "@NO.  ",
     .then = askHerOut, .sample = "DO YOU HAVE A GIRL FRIEND"},
    {.when = all("WHO AM I"), .reply = "@YOU ARE ", .follow = Follow::userName,
     .sample = "WHO AM I"},
    {.when = all("WHAT", "MY NAME"), .reply = "@YOU ARE ", .follow = Follow::userName,
     .sample = "WHAT IS MY NAME"},
};
// clang-format on

// clang-format off
constexpr GroupRule kGoingOut[] = {
    {.when = all("DO YOU WANT TO"), .unless = {"GO OUT"}, .reply = "@IF YOU WANT TO",
     .sample = "DO YOU WANT TO PLAY"},
};
// clang-format on

constexpr std::string_view kWhatDoYouWantTo = "WHAT DO YOU WANT TO";

bool opensWithWhatDoYouWantTo(const Press& p) {
  return p.sentence.str().starts_with(kWhatDoYouWantTo);
}

// The rest of the sentence keeps its leading blank.
void echoWhatEver(Press& p, std::string& reply) {
  reply += "@WHAT EVER YOU WANT TO ";
  reply += std::string_view(p.sentence).substr(kWhatDoYouWantTo.size());
}

// HI is also found in THIS, WHICH, NOTHING, HIM and HIT: those are no greeting.
// clang-format off
constexpr GroupRule kGreetings[] = {
    {.name = "WHAT DO YOU WANT TO", .test = opensWithWhatDoYouWantTo, .then = echoWhatEver,
     .sample = "WHAT DO YOU WANT TO DO"},
    {.when = all("FINE"), .reply = "@THAT'S GOOD.", .sample = "FINE"},
    {.when = all("HELLO"), .reply = "@HI ", .follow = Follow::userName, .sample = "HELLO"},
    {.when = all("HI"), .unless = {"HIC", "HIS", "HIN", "HIM", "HIT"}, .reply = "@HI ",
     .follow = Follow::userName, .sample = "HI THERE"},
};
// clang-format on

}  // namespace

void smallTalkRules(Press& press) { applyRules(kSmallTalk, "small-talk", press); }
void goingOutRule(Press& press) { applyRules(kGoingOut, "going-out", press); }
void greetingRules(Press& press) { applyRules(kGreetings, "greeting", press); }

std::span<const GroupRule> smallTalkTable() { return kSmallTalk; }
std::span<const GroupRule> goingOutTable() { return kGoingOut; }
std::span<const GroupRule> greetingTable() { return kGreetings; }

}  // namespace zax
