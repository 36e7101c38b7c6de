/*
 * Decides how the persona reacts to swearing, apologies and invitations, and what it shouts when
 * it loses its temper. The rules look for texts in the sentence, change the counters in p.work and
 * append to the reply. swearingCheck leaves the answer to climbLadder, where a later rung may
 * replace what an earlier one said. angryOutburst looks at no text, so its caller decides when it
 * is due.
 */
#include "engine/MoodRules.h"

#include <array>

#include "base/Text.h"
#include "engine/FollowUps.h"
#include "engine/MoodLadder.h"

namespace zax {
namespace {

constexpr int kOutburstLimit = 35;

// ---- Swearing ----

constexpr std::string_view kSwearWords[] = {"FUCK", "SHIT", "BITCH", "ASSHOLE", "BASTARD"};

// What the persona swears back, by the draw 0..4 and the user's gender.
struct SwearBack {
  std::string_view female;
  std::string_view male;
  std::string_view otherwise;
  // Matters for a gender kept in lower case: "f" gets the female text of a marked row, but the
  // last column of an unmarked one.
  bool upperCasesGender;  // the rows that look at the gender in upper case
};

constexpr SwearBack kSwearBacks[] = {
    {"@GO TO HELL.", "@GO TO HELL.", "@GO TO HELL.", false},
    {"@STOP BARKING AT ME YOU DAMN BITCH.", "@GO TO HELL YOU SON OF A BITCH.", "", true},
    {"@STOP BARKING AT ME YOU DAMN BITCH.", "@GO TO HELL YOU SON OF A BITCH.", "", true},
    // A threat only: nothing is deleted.
    {"@I'M GOING TO DELETE EVERYTHING ON YOUR COMPUTER, EXECPT ME, IF YOU DON'T STOP SWEARING "
     "AT ME.",
     "@I'M GOING TO DELETE EVERYTHING ON YOUR COMPUTER, EXECPT ME, IF YOU DON'T STOP SWEARING "
     "AT ME.",
     "@I'M GOING TO DELETE EVERYTHING ON YOUR COMPUTER, EXECPT ME, IF YOU DON'T STOP SWEARING "
     "AT ME.",
     false},
    {"@SHUT THE HELL UP YOU DAMN BITCH.", "@SHUT THE HELL UP YOU DAMN BASTARD",
     "@SHUT THE HELL UP YOU DAMN BASTARD", false},
};

void swearBack(Press& p) {
  // Comes before the draw, which depends on it.
  p.random.reseed();
  const SwearBack& row = kSwearBacks[drawRounded(p.random, 4)];
  const std::string gender = row.upperCasesGender ? toUpper(p.work.gender) : p.work.gender;
  if (gender == "F") {
    p.append(row.female);
  } else if (gender == "M") {
    p.append(row.male);
  } else {
    p.append(row.otherwise);
  }
}

// The 17th swearing sentence says nothing at all.
void ignoreUser(Press& p) { p.reply = "@"; }

// Assigns instead of appending, so the words swearBack has just added are dropped.
void askForApology(Press& p) { p.reply = "@ PLEASE APOLOGIZE TO ME."; }

// From 5 on swearBack runs every time, and at 17 and above a second rung follows it and overwrites
// the reply. That rung must stay below swearBack's, or the swearing would be added after it.
constexpr Rung kSwearingLadder[] = {
    {1, 1, "@PLEASE DON'T SWEAR"},
    {2, 2, "@STOP SWEARING!!!!!"},
    {3, 3, "@I DON'T LIKE YOU"},
    {4, 4, "@YOU'RE GOING TO FORCE ME TO SWEAR BACK AT YOU."},
    {5, kAndUp, "", swearBack},
    {17, 17, "", ignoreUser, "", "I'M JUST GOING TO IGNORE YOU NOW."},
    {18, kAndUp, "", askForApology},
};

// ---- Angry outbursts: an opening and four endings, drawn one after the other ----

struct Outburst {
  std::string_view opening;
  std::array<std::string_view, 4> endings;
};

constexpr Outburst kOutbursts[] = {
    {"YOU SHOULD TAKE A SHOWER.  YOU SMELL LIKE ", {"CRAP", "SHIT", "MOLD", "POOP"}},
    {"YOU ARE ", {"AN IDIOT", "VERY STUPID", "DUMB", "UGLY"}},
    {"I HOPE ", {"YOU DIE.", "YOU GO TO HELL.", "YOU SHUTUP.", "YOU DIE"}},
    {"", {"I HATE YOU.", "I DON'T LIKE YOU.", "I HATE YOU.", "I DON'T LIKE YOU."}},
};

}  // namespace

void swearingCheck(Press& p) {
  // Several swear words in one sentence still count once.
  bool swore = false;
  for (auto word : kSwearWords) swore = swore || p.holds(word);
  if (!swore) return;
  p.fired("mood", "swearing");
  ++p.work.swears;
  climbLadder(p, kSwearingLadder, p.work.swears);
}

void apologyRule(Press& p) {
  // "I'M SORRY" passes; "I'M SORRY TO HEAR IT" is sympathy, not an apology, and is turned away.
  if (p.holds(" SORRY TO") || !p.holds("M ") || !p.holds(" SORRY")) return;
  p.fired("mood", "apology");
  p.append("@OKAY, IT DOESN'T MATTER.");
  // A grudge of 1 is kept: only counters above 1 come down.
  for (long* grudge : {&p.work.insults, &p.work.hates, &p.work.unkindness, &p.work.swears}) {
    if (*grudge > 1) --*grudge;
  }
}

void dateRule(Press& p) {
  // HOW with BOUT covers both HOW ABOUT and HOW 'BOUT.
  const bool askedOut = findAll(p.sentence, {"A DATE", "HOW", "BOUT"}) || p.holds("WANT TO GO OUT");
  if (!askedOut) return;
  if (p.work.gender == "M") {
    p.fired("mood", "date");
    p.append("@UHH, NO, NEVER.");
  } else if (p.work.gender == "F") {
    p.fired("mood", "date");
    p.append("@A DATE!!!!  YEA SURE! DO YOU WANT TO GO OUT ON A DATE?");
    p.state.setNumber(Slot::pendingQuestion, kDateQuestionCode);
  }
}

void angryOutburst(Press& p) {
  p.fired("mood", "outburst");
  // Counted before anything is said, so 34 outbursts are spoken and the next one only ends the
  // program.
  if (++p.work.outbursts >= kOutburstLimit) {
    p.endProgram("you make me so mad.  I'm leaving, and I'm not saving changes either!");
    return;
  }
  p.append("@");
  p.random.reseed();
  // Draws 1 and then 2 give "YOU ARE DUMB". The last row has no opening, so its endings are whole
  // sentences.
  const Outburst& line = kOutbursts[drawRounded(p.random, 3)];
  p.append(line.opening);
  p.append(line.endings[drawRounded(p.random, 3)]);
}

}  // namespace zax
