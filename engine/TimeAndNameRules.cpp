// The time, the date, what the persona has, and the user's own name: a user
// who says they are not who they were is asked for their new name.

#include "engine/TimeAndNameRules.h"

#include "base/Text.h"

namespace zax {
namespace {

bool holdsUserName(const Press& p) {
  // An empty name would be found in every sentence.
  return !p.userName.empty() && p.holds(p.userName);
}

bool deniesUserName(const Press& p) {
  return holdsUserName(p) && findAny(p.sentence, {"I'M NOT", "I AM NOT"});
}

// The user is someone else: the chat window takes the new name, and so does
// the rest of this press. A cancelled box gives an empty name.
void changeUserName(Press& p, std::string& reply) {
  const std::string prompt = "YOU'RE NOT " + p.userName + "?  THEN WHAT'S YOUR ``NEW NAME''?";
  std::string newName = upperTrim(p.host.inputBox(prompt, "NAME CHANGING", "").value_or(""));
  const std::string oldName = p.chat.personName;
  reply = "@@HELLO, " + newName + ", FORMER " + oldName;
  p.work.topic = oldName + ", WHY DID YOU SAY YOU WERE THIS PERSON";
  if (newName == "ZAX") {
    // The persona keeps its own name.
    newName = "VEK";
    p.host.messageBox("I'm ZAX, you're new name is Vek");
  }
  p.chat.personName = newName;
  p.userName = newName;
}

// clang-format off
constexpr GroupRule kTimeAndName[] = {
    {.when = all("TIME", "WHAT"), .reply = "@THE TIME IS ", .follow = Follow::time,
     .sample = "WHAT TIME IS IT"},
    {.when = all("DAY IS"), .reply = "@TODAY IS ", .follow = Follow::date,
     .sample = "WHAT DAY IS IT"},
    {.when = all("DO YOU HAVE"),
     .reply = "@I HAVE A MONITER, KEYBOARD, MOUSE, SOME OTHER JUNK, BUT I AM HUMAN.",
     .sample = "DO YOU HAVE A CAR"},
    {.name = "name change", .test = deniesUserName, .then = changeUserName,
     .sample = "I AM NOT BOB"},
    {.name = "name", .test = holdsUserName, .unless = {"I'M NOT", "I AM NOT"},
     .reply = "@I KNOW YOU'RE ", .follow = Follow::userName, .sample = "MY NAME IS BOB"},
};
// clang-format on

}  // namespace

void timeAndNameRules(Press& press) { applyRules(kTimeAndName, "time-and-name", press); }

std::span<const GroupRule> timeAndNameTable() { return kTimeAndName; }

}  // namespace zax
