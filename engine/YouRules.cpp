// The you-rules: what the user says to or about the persona. Personal
// questions, gender questions, insults and compliments after "YOU ARE", hate
// and love, each with a ladder that climbs with its counter.

#include <string>

#include "engine/FollowUps.h"
#include "engine/MoodLadder.h"
#include "engine/MoodRules.h"

namespace zax {
namespace {

// ---- Personal questions ----

struct GenderQuestion {
  std::string_view keyword;
  std::string_view answer;
};

// The persona is a boy, whatever it is asked.
constexpr GenderQuestion kGenderQuestions[] = {
    {"ARE YOU A BOY", "@I AM A BOY"},   {"ARE YOU A MAN", "@I AM A MAN"},
    {"ARE YOU MALE", "@I AM MALE"},     {"ARE YOU A GIRL", "@I AM A BOY"},
    {"ARE YOU A WOMAN", "@I AM A MAN"}, {"ARE YOU FEMALE", "@I'M A MALE"},
};

// Rungs are chosen by work.annoyance, and their ranges overlap: 5 lies both in its own rung and in
// the open one that starts at 5, and 15 lies in the open one and in the box rung.
constexpr Rung kAnnoyanceLadder[] = {
    {1, 1, "@DON'T TALK ABOUT ME. LETS TALK ABOUT YOU. "},
    {2, 2, "@I DON'T WANT TELL YOU."},
    {3, 3, "@ARE YOU?"},
    {4, 4, "@DON'T TALK ABOUT ME AGAIN."},
    {5, 5, "@I'M GETTING PISSED OFF."},
    {6, 6, "@I'M VERY PISSED OFF NOW.  JUST STOP"},
    {5, kAndUp, "", angryOutburst},
    {.from = 15, .to = 15, .box = "SOB, WIMPER, CRY, SNORT, SNIFF.  YOU HURT MY FEELINGS"},
    {.from = 17,
     .to = 17,
     .ending = "CRY, SOB, CRY, SNORT, SNIFF, FART, SNEEZE, CRY.  YOU HURT MY FEELINGS YOU RUDE "
               "PERSON, GOODBYE!"},
};

// Nothing has been said for the sentence yet; this test also counts " " and "@@".
bool nothingSaidYet(const Press& p) {
  return p.reply == "@" || p.reply == " " || p.reply.empty() || p.reply == "@@";
}

// Gender questions are answered from the table and leave the annoyance count alone; other ARE YOU
// questions raise it, but only if the reply is still blank.
void personalQuestions(Press& p) {
  if (!p.holds("ARE YOU")) return;
  bool genderAnswered = false;
  for (const auto& question : kGenderQuestions) {
    // The loop does not stop at a match, so a sentence with two of the keywords gets both answers.
    if (!p.holds(question.keyword)) continue;
    p.fired("mood", "gender question");
    p.append(question.answer);
    genderAnswered = true;
  }
  if (genderAnswered || !nothingSaidYet(p)) return;
  p.fired("mood", "personal question");
  // Counted before the climb, so the first such question lands on rung 1, not 0.
  climbLadder(p, kAnnoyanceLadder, ++p.work.annoyance);
}

// ---- "YOU ARE ...": insults ----

struct NamedWord {
  std::string_view keyword;
  std::string_view word;
  bool femaleOnly = false;  // counts only when the user is a woman
};

// The last row found wins.
constexpr NamedWord kInsults[] = {
    {" WEIRD", "WEIRD"},   {" ANNOYING", "ANNOUYING"}, {" DIMWIT", "A DIMWIT"},
    {" BORING", "BORING"}, {" UGLY", "UGLY"},          {" DORK", "A DORK"},
    {" NERD", "NERD"},     {" WIERD", "WEIRD"},        {" JUNK", "JUNK"},
    {" DWEEB", "A DWEEB"}, {" TRASH", "TRASH"},        {" CRAP", "CRAP"},
    {" DUMB", "DUMB"},     {" STUPID", "STUPID"},      {" CRAZY", "CRAZY"},
    {" INSANE", "INSANE"}, {" THING", "A THING"},      {" IDIOT", "AN IDIOT"},
    {" MORAN", "A MORAN"}, {" SHIT", "SHIT"},          {" COMPUTER", " A COMPUTER"},
};

// {WORD} stands for the word insultWord passes along, article included: a second insult with DORK
// gives "I DON'T LIKE BEING CALLED A DORK".
constexpr Rung kInsultLadder[] = {
    {1, 1, "@DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES."},
    {2, 2, "@I DON'T LIKE BEING CALLED {WORD}"},
    {3, 3, "@I THINK YOU'RE {WORD} ALSO."},
    {4, 4, "@I'M GETTING VERY PISSED OFF BECAUSE YOU'RE CALLING ME RUDE NAMES"},
    {5, kAndUp, "@I'M PISSED OFF", angryOutburst},
    {.from = 15,
     .to = 15,
     .ending = "You won't STOP insulting ME will YOU?  I'm leaving!  Good bye.  And another "
               "thing I won't save changes!"},
};

// ---- "YOU ARE ...": compliments ----

constexpr NamedWord kCompliments[] = {
    {"POLITE", "POLITE"},
    {"WISE", "WISE"},
    {"NICE", "NICE"},
    {"COOL", "COOL"},
    {"GREAT", "GREAT"},
    {"GOOD", "GREAT"},
    {"TERRIFIC", "SUPER"},
    {"SUPER", "TERRIFIC"},
    {"CUTE", "VERY CUTE", true},
    {"WONDERFUL", "JUST TOO KIND"},
    {"SMART", "VERY SMART"},
    {"KIND", "VERY KIND"},
    {"GENIUS", "MORE THEN A GENIUS"},
    {"INTELLIGENT", "VERY INTELLIGENT"},
};

// Climbed with work.unkindness, so a denied compliment does not move the user up
// kComplimentLadder. Count 8 also lies in the open rung from 5.
constexpr Rung kDeniedComplimentLadder[] = {
    {1, 1, "@I DON'T THINK YOU ARE {WORD} EITHER"},
    {2, 2, "@YOU ARE RUDE AND NOT {WORD} EITHER"},
    {3, 3, "@STOP BEING RUDE.  YOU'RE NOT {WORD}"},
    {4, 4, "@I'M GETING PISSED OFF!"},
    {5, kAndUp, "", angryOutburst},
    {.from = 8, .to = 8, .ending = "I'm leaving you rude person!  And I won't save changes! Ha!"},
};

// A woman who keeps flattering the persona gets asked out.
void askFemaleForDate(Press& p) {
  if (p.work.gender != "F") return;
  p.append("@DO YOU WANT TO GO OUT WITH ME ON A DATE?");
  // The same code as in loveRule, so both invitations leave the same question pending.
  p.state.setNumber(Slot::pendingQuestion, kDateQuestionCode);
}

// From 6 on, a count lies in both open rungs: the thanks and the action that may add the
// invitation.
constexpr Rung kComplimentLadder[] = {
    {1, 1, "@THANK YOU, {NAME}.  I THINK YOU'RE {WORD}"}, {2, 2, "@YOU'RE TOO KIND AND {WORD}"},
    {3, 3, "@YOU'RE THE KINDEST PERSON I EVER MET"},      {4, 4, "@THANK YOU, YOU'RE {WORD} ALSO"},
    {5, kAndUp, "@YOU DON'T HAVE TO BE SO KIND, {NAME}"}, {6, kAndUp, "", askFemaleForDate},
};

// Returns the word of the last matching row, or an empty string when none matches. "YOU ARE A
// WEIRD DORK" first finds WEIRD, then A DORK from a later row, and returns A DORK, so the row
// order decides.
std::string lastWordFound(const Press& p, std::span<const NamedWord> table) {
  std::string_view found;
  for (const auto& row : table) {
    if (row.femaleOnly && p.work.gender != "F") continue;
    if (p.holds(row.keyword)) found = row.word;
  }
  return std::string(found);
}

// Looks through the whole sentence, not just next to the word found, so a denial applies to an
// insult and a compliment in it alike.
bool isDenial(const Press& p) { return p.holds("AREN'NT") || p.holds("NOT"); }

// A denied insult is agreed with and leaves the insult count as it was: "YOU ARE NOT STUPID" gives
// "I KNOW I AM NOT STUPID."
void insultWord(Press& p) {
  const std::string word = lastWordFound(p, kInsults);
  if (word.empty()) return;
  p.work.topic = "INSULTS";
  if (isDenial(p)) {
    p.fired("mood", "insult denied");
    p.append("@I KNOW I AM NOT " + word + ".");
    return;
  }
  p.fired("mood", "insult");
  climbLadder(p, kInsultLadder, ++p.work.insults, word);
}

// The word handed to the ladder comes from the row's second column and can differ from what the
// user said: GOOD returns as GREAT, in the denied case too.
void complimentWord(Press& p) {
  const std::string word = lastWordFound(p, kCompliments);
  if (word.empty()) return;
  if (isDenial(p)) {
    p.fired("mood", "compliment denied");
    p.work.topic = "RUDE PHRASES";
    climbLadder(p, kDeniedComplimentLadder, ++p.work.unkindness, word);
    return;
  }
  p.fired("mood", "compliment");
  p.work.topic = "YOU BEING SO NICE";
  climbLadder(p, kComplimentLadder, ++p.work.compliments, word);
}

// Each key also passes the check in youRules: the first two are named there and the others contain
// YOU. A key without either would not get this far by itself.
constexpr std::string_view kYouAreKeys[] = {"COMPUTERS ARE", "MACHINES ARE", "YOU MUST BE",
                                            "YOU ARE", "YOU'RE"};

void youAreRules(Press& p) {
  bool youAre = false;
  for (auto key : kYouAreKeys) youAre = youAre || p.holds(key);
  if (!youAre) return;
  // Set before the word rules so that they can replace it: "COMPUTERS ARE STUPID" ends with the
  // topic INSULTS.
  if (p.holds("COMPUTERS ARE")) p.work.topic = "COMPUTERS";
  insultWord(p);
  // An insult can end the program, and then no compliment may be answered after it. Otherwise both
  // run, and a sentence with both kinds of word raises both counts and keeps the compliment's
  // topic.
  if (p.programEnds) return;
  complimentWord(p);
}

// ---- Hate and love ----

constexpr Rung kHateLadder[] = {
    {1, 1, "@SOB"},
    {2, 2, "@SOB. WHY?", nullptr, "HATE"},
    {3, 3, "@CRY. WIMPER. SOB. WHY?", angryOutburst, "HATE"},
    {.from = 4,
     .to = kAndUp,
     .ending = "Since you hate me so much I don't want to talk to you, GOOD BYE!  And another "
               "thing I won't Save changes!"},
};

void hateRule(Press& p) {
  if (!findAny(p.sentence, {"I HATE MACHINES", "I HATE COMPUTERS", "I HATE YOU"})) return;
  p.fired("mood", "hate");
  p.work.topic = "HATRED";
  // Hate has its own count, apart from insults; from the fourth time on, the ladder has just the
  // ending.
  climbLadder(p, kHateLadder, ++p.work.hates);
}

void loveRule(Press& p) {
  if (!p.holds("I LOVE YOU")) return;
  p.fired("mood", "love");
  // Raised before the gender is looked at, so it counts even when the gender is neither M nor F
  // and no reply is added.
  ++p.work.loves;
  if (p.work.gender == "M") {
    p.append("@I LIKE YOU AS A FRIEND");
  } else if (p.work.gender == "F") {
    p.append("@DO YOU WANT TO GO OUT?");
    p.state.setNumber(Slot::pendingQuestion, kDateQuestionCode);
  }
}

// The parts of the you-rules in their order; an ending stops the rest.
constexpr void (*kYouSteps[])(Press&) = {personalQuestions, youAreRules, hateRule, loveRule};

}  // namespace

// Lets through sentences with COMPUTERS ARE, MACHINES ARE or YOU, then runs the steps in order on
// the same press. The order matters: personalQuestions looks at the reply so far, and later steps
// can replace the topic.
void youRules(Press& p) {
  bool aboutComputers = false;
  if (p.holds("COMPUTERS ARE")) {
    aboutComputers = true;
    p.work.topic = "COMPUTERS";
  }
  if (p.holds("MACHINES ARE")) aboutComputers = true;
  if (!aboutComputers && !p.holds("YOU")) return;
  for (auto step : kYouSteps) {
    step(p);
    // Checked after each step, so that nothing is added or counted once a step has ended the
    // program.
    if (p.programEnds) return;
  }
}

}  // namespace zax
