// TELL ME ... ABOUT: the persona says what it can about the subject asked
// for, and TELL ME SOMETHING makes it take the initiative.

#include "engine/TellMeRules.h"

#include "engine/InitiativeRemarks.h"

namespace zax {
namespace {

// clang-format off
constexpr GroupRule kTellMeAbout[] = {
    {.when = all("ABOUT ME"), .reply = "@YOU NAME IS ", .follow = Follow::userName,
     .sample = "TELL ME ABOUT ME"},
    {.when = all("ABOUT MYSELF"), .reply = "@YOU NAME IS ", .follow = Follow::userName,
     .sample = "TELL ME ABOUT MYSELF"},
    {.when = all("ABOUT YOURSELF"), .reply = "@MY NAME IS ", .follow = Follow::computerName,
     .after = ", AND I LIKE TALKING.", .sample = "TELL ME ABOUT YOURSELF"},
    {.when = all("ABOUT COMPUTER"), .reply = "@COMPUTERS ARE INTELLIGENT.  BUT I AM A HUMAN.",
     .sample = "TELL ME ABOUT COMPUTERS"},
    {.when = all("ABOUT HIM"), .reply = "@I DON'T KNOW WHAT TO SAY ABOUT HIM.",
     .sample = "TELL ME ABOUT HIM"},
    {.when = all("ABOUT HER"), .reply = "@I DON'T KNOW WHAT TO SAY ABOUT HER.",
     .sample = "TELL ME ABOUT HER"},
};
// clang-format on

// Returns whether the sentence asked for something in particular
// (TELL ME SOMETHING ABOUT ...), which then gets no initiative remark.
bool tellMeAbout(Press& p) {
  if (!findAll(p.sentence, {"TELL ME", "ABOUT"})) return false;
  const bool somethingInParticular = p.holds("SOMETHING");
  bool answered = applyRules(kTellMeAbout, "tell-me", p) > 0;
  if (!answered && p.holds("ABOUT MY")) {
    p.append("@I DON'T KNOW WHAT TO SAY ABOUT THAT. ");
    p.fired("tell-me", "ABOUT MY");
    answered = true;
  }
  if (!answered) {
    p.append("@I DON'T KNOW ANYTHING ABOUT THAT.");
    p.fired("tell-me", "ABOUT anything else");
  }
  return somethingInParticular;
}

}  // namespace

Next tellMeRules(Press& press) {
  const bool somethingInParticular = tellMeAbout(press);
  // Also TELL ME SOMETHING ELSE and TELL ME SOMETHING DIFFERENT.
  if (somethingInParticular || !press.holds("TELL ME SOMETHING")) return Next::goOn;
  makeInitiativeRemark(press);
  press.reply = press.state.text(Slot::passReply);
  press.fired("tell-me", "TELL ME SOMETHING");
  return Next::toLookup;
}

std::span<const GroupRule> tellMeAboutTable() { return kTellMeAbout; }

}  // namespace zax
