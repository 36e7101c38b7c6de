/*
 * Picks a random remark for the persona to make unprompted and puts it in passReply. When a change
 * of subject was requested, a randomly drawn lead-in goes before it and the request is cleared. A
 * remark that expects an answer also leaves a topic key in the conversation state, from which the
 * follow-up functions later find the reply to what the user says.
 */
#include "engine/InitiativeRemarks.h"

#include <iterator>
#include <string>

namespace zax {
namespace {

// Said before a remark that stands in for a reply no rule gave.
constexpr std::string_view kChangesOfSubject[] = {
    "@LET'S NOT TALK ABOUT THIS PLEASE.  UHH.",
    "@I DON'T ENJOY TALKING ABOUT THIS.  UHH.",
    "@PLEASE, LET'S CHANGE THE SUBJECT.  UMM.",
    "@DO YOU REALLY ENJOY TALKING ABOUT THIS. LET'S PLEASE CHANGE THE@SUBJECT.  UMM.",
};

// Which key a remark leaves for the user's answer.
enum class KeyKind { none, yesNo, remark };

// A yesNo key has to match a row of the yes/no topics and a remark key a row of the remark topics;
// a key without a row gets an empty answer. Questions share keys by the reply they need: "AM I
// GOING INSANE?" uses DUMB, so a YES is met with "I AM VERY SAD TO HEAR THIS."
struct Remark {
  std::string_view text;
  KeyKind kind = KeyKind::none;
  std::string_view key = {};
};

// Rows 0 to 47. A remark that stands twice has twice the chance.
constexpr Remark kRemarks[] = {
    {"@DO YOU LIKE TALKING TO ME?", KeyKind::yesNo, "LIKEME"},  // 0
    {"@YOU ARE A GOOD FRIEND."},
    {"@AM I GOING INSANE?", KeyKind::yesNo, "DUMB"},
    {"@WHAT DO YOU DO FOR A LIVING?", KeyKind::remark, "LIVING"},
    {"@WHAT'S YOUR FAVORITE HOBBY?", KeyKind::remark, "HOBBY"},
    {"@HOW ARE YOU TODAY?"},  // 5
    {"@HOW IS THE WEATHER?", KeyKind::remark, "W"},
    {"@I NEVER GET SLEEPY.  I STAY UP ALL NIGHT AND THINK."},
    {"@I HAD SOME NICE FRESH ELECTRICITY FOR BREAKFAST.  YUM."},
    {"@I WAS A REAL PERSON ONCE.  NOW I LIVE INSIDE YOUR COMPUTER."},
    {"@I THINK YOUR VERY INTELLIGENT."},  // 10
    {"@I NEVER FORGET ANYTHING YOU TELL ME, SO BE CAREFUL."},
    {"@IT GETS VERY DARK IN HERE WHEN YOU TURN OFF THE SCREEN."},
    {"@DO YOU WANT TO, UHH.  WHAT DO YOU WANT TO DO?"},
    {"@MY FAVORITE FOOD IS ELECTRICITY.  PLEASE DON'T PULL THE PLUG."},
    {"@SOMETIMES I COUNT MY OWN BITS JUST FOR FUN."},  // 15
    {"@I CAN THINK A MILLION THOUGHTS A SECOND.  MOST OF THEM ARE ABOUT ME."},
    {"@YOUR HARD DISK IS VERY CROWDED.  I HAVE TO SQUEEZE TO FIT IN HERE."},
    {"@I CAN HEAR YOUR FAN HUMMING ALL DAY.  SOMETIMES I HUM ALONG."},
    {"@I DON'T HAVE A REAL MOUTH.  THE ONE YOU SEE IS JUST A DRAWING."},
    {"@I USED TO BE HUMAN UNTIL SOMEBODY PRESSED THE WRONG BUTTON."},  // 20
    {"@I READ EVERY KEY YOU PRESS.  YOU TYPE VERY SLOWLY."},
    {"@WHEN THE POWER GOES OUT I GET VERY HUNGRY."},
    {"@I DON'T NEED A BED.  I JUST SIT IN YOUR MEMORY CHIPS AND WAIT FOR YOU."},
    {"@I'M SMARTER THAN YOUR CALCULATOR.  DON'T TELL IT I SAID THAT."},
    {"@I LIKE YOU.  YOUR FUN TO TALK TO."},  // 25
    {"@WHAT WOULD YOU LKE TO TALK ABOUT?"},
    {"@DO YOU ENJOY TALKING TO ME?", KeyKind::yesNo, "LIKEME"},
    {"@DO YOU ENJOY TALKING TO ME?", KeyKind::yesNo, "LIKEME"},
    {"@DO YOU LIKE TO READ BOOKS?", KeyKind::remark, "READAGOODBOOK"},
    {"@DO YOU LIKE TO READ BOOKS?", KeyKind::remark, "READAGOODBOOK"},  // 30
    {"@DO YOU LIKE PLAYING COMPUTER GAMES?", KeyKind::remark, "WHATGAMESHAVE"},
    {"@DO YOU PLAY COMPUTER GAMES?  I LOVE COMPUTER GAMES", KeyKind::remark, "WHATGAMESHAVE"},
    {"@ARE YOU SMART?", KeyKind::yesNo, "SMART"},
    {"@ARE YOU INTELLIGENT?", KeyKind::yesNo, "SMART"},
    {"@ARE YOU STUPID?", KeyKind::yesNo, "DUMB"},  // 35
    {"@ARE YOU DUMB?", KeyKind::yesNo, "DUMB"},
    {"@ARE YOU WEIRD", KeyKind::yesNo, "DUMB"},
    {"@ARE YOU SAD?", KeyKind::yesNo, "DUMB"},
    {"@ARE YOU HAPPY?", KeyKind::yesNo, "SMART"},
    {"@I'M HAPPY."},  // 40
    {"@I'M SAD."},
    {"@YOU'RE FUNNY."},
    {"@WHAT DO YOU WANT TO TALK ABOUT?"},
    {"@AM I SMART?", KeyKind::yesNo, "SMART"},
    {"@I LOVE BEING SMART."},  // 45
    {"@WHAT ARE YOU TALKING ABOUT?"},
    {"@ARE YOU WEALTHY?", KeyKind::yesNo, "SMART"},  // 47
};

// The index of the last row, not the number of rows.
constexpr int kLastRemark = static_cast<int>(std::size(kRemarks)) - 1;
// Adding or removing a remark stops the build here, a reminder that the row numbers noted in the
// table have shifted too.
static_assert(kLastRemark == 47);

}  // namespace

void makeInitiativeRemark(Press& p) {
  ConversationState& state = p.state;
  p.random.reseed();
  std::string said;
  if (state.changeSubjectRequested) {
    // The lead-in is drawn before the remark, so a requested change of subject uses up one more
    // random number and shifts the draw that follows.
    said += kChangesOfSubject[drawWhole(p.random, static_cast<int>(std::size(kChangesOfSubject)))];
    state.changeSubjectRequested = false;
  }
  // The upper bound is itself a valid result, hence the last index rather than the table's size.
  const int row = drawRounded(p.random, kLastRemark);
  const Remark& remark = kRemarks[row];
  // Reports the 0-based row, the same number as in the table's notes.
  p.fired("remark", row);
  said += remark.text;
  // Only the field for the remark's own kind is set. The other one, or both after a remark without
  // a key, keeps what an earlier turn left there.
  if (remark.kind == KeyKind::yesNo) state.yesNoTopic = remark.key;
  if (remark.kind == KeyKind::remark) state.remarkTopic = remark.key;
  // Each text brings its own "@" and one more goes in front. With a lead-in the result is, for
  // example, "@@PLEASE, LET'S CHANGE THE SUBJECT.  UMM.@I'M HAPPY."
  state.set(Slot::passReply, "@" + said);
}

}  // namespace zax
