/*
 * Answers a sentence by the texts it holds, walking constant tables that pair a text with a reply
 * segment opening with "@". Where the answer hangs on a draw or on a denial, the row names a small
 * function that appends to the reply it is handed. The entry points pass their table and a group
 * name to applyRules; fallBackRules alone has two tables and asks press.nothingSaid() between
 * them. The other conditions for running a group are left to the caller. Texts are found inside
 * longer words too, so a short text reaches further than it seems, and the order of the rows
 * matters where their texts overlap.
 */
#include "engine/LateRules.h"

#include "base/Text.h"

namespace zax {
namespace {

// Shared by the COLD and COOL rows. Their texts start with the S that ends IS or IT'S, so "IT IS
// COLD" and "IT'S COLD" both match while a bare "COLD" does not.
constexpr std::string_view kLikeCold = "@DO YOU LIKE COLD?";
// Shared by the WARM and HOT rows, which lean on the same leading S.
constexpr std::string_view kLikeWarm = "@DO YOU LIKE WARM TEMPATURE?";
constexpr std::string_view kSoFun = "@EXPLAIN TO ME WHY IT WOULD BE SO FUN";

// clang-format off
constexpr GroupRule kLate[] = {
    {.when = all("I DON'T KNOW"), .reply = "@WHY DON'T YOU KNOW?", .sample = "I DON'T KNOW"},
    {.when = all("I DO NOT KNOW"), .reply = "@WHY DON'T YOU KNOW?", .sample = "I DO NOT KNOW"},
    {.when = all("WHY DON'T I WHAT"), .reply = "@UHH, I DON'T KNOW.", .sample = "WHY DON'T I WHAT"},
    {.when = all("MEMORY"), .reply = "@I HAVE MEMORY!", .topic = "MY MEMORY",
     .sample = "GOOD MEMORY"},
    {.when = all("S COLD"), .reply = kLikeCold, .topic = "WEATHER", .sample = "IT IS COLD OUTSIDE"},
    {.when = all("S COOL"), .reply = kLikeCold, .topic = "WEATHER", .sample = "IT IS COOL TODAY"},
    {.when = all("S WARM"), .reply = kLikeWarm, .topic = "WEATHER", .sample = "IT IS WARM TODAY"},
    {.when = all("S HOT"), .reply = kLikeWarm, .topic = "WEATHER", .sample = "IT IS HOT TODAY"},
    {.when = all("THE TEMPERATURE IS"), .reply = "@DO YOU LIKE THAT?", .topic = "WEATHER",
     .sample = "THE TEMPERATURE IS 20"},
    {.when = all("IT WOULD BE FUN"), .reply = kSoFun, .topic = "SOMETHING FUN",
     .sample = "IT WOULD BE FUN TO SWIM"},
    {.when = all("IT WOULD BE BORING"), .reply = kSoFun, .topic = "SOMETHING BORING",
     .sample = "IT WOULD BE BORING TO WAIT"},
    {.when = all("I LIKE"), .reply = "@WHY?  DO YOU THINK I WOULD LIKE IT?",
     .sample = "I LIKE CHEESE"},
};
// clang-format on

// I DO, unless it is denied (I DON'T, I DO NOT).
void askWhyYouDo(Press& p, std::string& reply) {
  // The row asks only for I DO, which is also the start of I DON'T and I DO NOT, so the denial has
  // to be told apart here. "I DO NOT" gives "@WHY DON'T YOU", "I DO" gives "@WHY DO YOU?".
  const bool denied = findAny(p.sentence, {"I DON'T", "I DO NOT"});
  reply += denied ? "@WHY DON'T YOU" : "@WHY DO YOU?";
}

// The spoken text stands in the GET LOST row, so the reply passed in stays untouched. climbLadder
// fills "{NAME}" from userName, so a ladder walked later in the same press says RUDE.
void callUserRude(Press& p, std::string&) { p.userName = "RUDE"; }

// k = round(r x 3 + 1): 1 to 4, with 1 and 4 half as likely.
void answerNo(Press& p, std::string& reply) {
  static constexpr std::string_view kReplies[] = {"@OK.", "@OKAY.", "@ALRIGHT.", "@WHY NOT?"};
  // A half goes to the even neighbour: r = 0.5 gives 2.5 and so k = 2, "@OKAY."; r = 0.9 gives 3.7
  // and so k = 4, "@WHY NOT?".
  const long k = roundHalfEven(p.random.next() * 3 + 1);
  // k counts from 1 and the array from 0. A fifth reply would need the factor 3 above raised to 4,
  // or it would never be drawn.
  reply += kReplies[k - 1];
}

// t = int(r x 4) + 1: 1 to 4, evenly.
void answerYes(Press& p, std::string& reply) {
  static constexpr std::string_view kReplies[] = {"@REALLY?", "@OK", "@OKAY", "@ALRIGHT"};
  // drawWhole takes the number of replies and yields an index from 0, so nothing is subtracted as
  // in answerNo. With r = 0.5, t is 3 and the index 2, which picks "@OKAY".
  reply += kReplies[drawWhole(p.random, 4)];
}

// Run by the SORRY row of the second fall-back part, so it speaks only when the first part found
// nothing to say.
void answerSorry(Press& p, std::string& reply) {
  // clang-format off
  static constexpr std::string_view kReplies[] = {
      "@YOU DON'T HAVE TO APPOLIGIZE", "@PLEASE DON'T APPOLIGIZE",
      "@APPOLIGIES ARE NO NECESSART", "@DO NOT APPOLIGIZE TO ME"};
  // drawRounded takes the highest index, not the count: 3 for four replies. Passing 4 here, as
  // answerYes does to drawWhole, could read past the end.
  reply += kReplies[drawRounded(p.random, 3)];
}

// Used in both fall-back parts, by IT WOULD BE in the first and IT COSTS in the second.
constexpr std::string_view kReally = "@REALLY?";
// Texts are compared letter for letter, so YES REALLY needs one row with the comma and one
// without. Both sentences also hold YES, the text of a later row.
constexpr std::string_view kOkayReally = "@OKAY, REALLY";
// Serves SHUT UP and SHUTUP, which are two rows because neither text contains the other.
constexpr std::string_view kMakeMe = "@MAKE ME!";

// NO is also found in KNOW and NOT; NOW and NOT are no NO.
constexpr GroupRule kFallBack[] = {
    {.when = all("SPELL"), .reply = "@I KNOW HOW TO SPELL EVERYTHING.", .topic = "SPELLING",
     .sample = "CAN YOU SPELL"},
    {.when = all("I DO"), .then = askWhyYouDo, .sample = "I DO"},
    {.when = all("I SAID YOU"), .reply = "@I DON'T CARE", .sample = "I SAID YOU SMELL"},
    {.when = all("IT WOULD BE"), .reply = kReally, .sample = "IT WOULD BE NICE"},
    {.when = all("YES REALLY"), .reply = kOkayReally, .sample = "YES REALLY"},
    {.when = all("YES, REALLY"), .reply = kOkayReally, .sample = "YES, REALLY"},
    {.when = all("SHUT UP"), .reply = kMakeMe, .sample = "SHUT UP"},
    {.when = all("SHUTUP"), .reply = kMakeMe, .sample = "SHUTUP"},
    {.when = all("GET LOST"),
     .reply = "@WHERE AM I?  WHO ARE YOU? I DON'Y KNOW, BUT I'LL CALL YOU RUDE",
     .then = callUserRude, .sample = "GET LOST"},
    {.when = all("NO"), .unless = {"NOT", "NOW"}, .then = answerNo, .sample = "NOBODY"},
    {.when = all("YES"), .then = answerYes, .sample = "YES"},
    {.when = all("TRUTH"), .reply = "@I LIKE TRUTH!", .sample = "TELL THE TRUTH"},
    {.when = all("YOU", "RE CONFUSED"), .reply = "@NO YOU ARE CONFUSED.  I NEVER GET CONFUSED!",
     .sample = "YOU'RE CONFUSED"},
};

// Shared by the two MATTER rows, NEVER and WON'T LET. answerNo and the NOT row of the short
// replies spell out the same words themselves, so a change here does not reach them.
constexpr std::string_view kWhyNot = "@WHY NOT?";
// For MOM and MOTHER. GRANDMOTHER holds MOTHER as well and counts as a match.
constexpr std::string_view kNoMom = "@I DON'T HAVE A MOM";
// For DAD and FATHER, in the same way.
constexpr std::string_view kNoDad = "@I DON'T HAVE A DAD";

// Reached only by sentences that the first part left unanswered. "I WILL NOT GO" gets here because
// NOT switches off the NO row; it then holds the texts of three rows: I WILL, I WILL with NOT, and
// WILL NOT. Take such overlaps into account when moving or adding a row. The fields of a row must
// keep the order in which GroupRule declares them, as designated initializers demand.
constexpr GroupRule kFallBackSecond[] = {
    {.when = all("CAUSE"), .reply = "@OKAY.", .sample = "BECAUSE"},
    {.when = all("DOESN'T MATTER"), .reply = kWhyNot, .remarkKey = "REASON",
     .sample = "IT DOESN'T MATTER"},
    {.when = all("DOES NOT MATTER"), .reply = kWhyNot, .remarkKey = "REASON",
     .sample = "IT DOES NOT MATTER"},
    {.when = all("MOM"), .reply = kNoMom, .sample = "MY MOM"},
    {.when = all("MOTHER"), .reply = kNoMom, .sample = "MY MOTHER"},
    {.when = all("DAD"), .reply = kNoDad, .sample = "MY DAD"},
    {.when = all("FATHER"), .reply = kNoDad, .sample = "MY FATHER"},
    {.when = all("SHOULD IT BE"), .reply = "@I DON'T KNOW.  DO YOU?", .sample = "SHOULD IT BE RED"},
    {.when = all("WON'T"), .reply = "@WHY?", .sample = "IT WON'T WORK"},
    {.when = all("I WILL"), .reply = "@WHY WILL YOU?", .sample = "I WILL GO"},
    {.when = all("I WILL", "NOT"), .reply = "@WHY WON'T YOU?", .sample = "I WILL NOT GO"},
    {.when = all("I AM NOT"), .reply = "@DO YOU WANT TO BE?", .sample = "I AM NOT TALL"},
    {.when = all("WILL NOT"), .reply = "@WHY?", .sample = "IT WILL NOT WORK"},
    {.when = all("ALRIGHT"), .reply = "@PLEASE GO ON", .sample = "ALRIGHT"},
    {.when = all("SISTER"), .reply = "@I DON'T HAVE A SISTER", .sample = "MY SISTER"},
    {.when = all("COMPUTER"), .reply = "@COMPUTERS ARE NICE TOOLS.", .topic = "COMPUTERS",
     .sample = "MY COMPUTER"},
    {.when = all("REMEMBER"), .reply = "@OKAY", .sample = "REMEMBER THAT"},
    {.when = all("NAME THE"), .reply = "@I DON'T KNOW!", .sample = "NAME THE KING"},
    {.when = all("LANGUAGE"), .reply = "@I SPEAK ENGLISH", .sample = "WHICH LANGUAGE"},
    {.when = all("CERTAINLY"), .reply = "@OKAY", .sample = "CERTAINLY"},
    {.when = all("PERHAPS"), .reply = "@WHY JUST PERHAPS?", .remarkKey = "REASON",
     .sample = "PERHAPS"},
    {.when = all("IF YOU WANT TO"), .reply = "@I DON'T KNOW IF I WANT TO.",
     .sample = "IF YOU WANT TO"},
    {.when = all("MAYBE"), .reply = "@WHY JUST MAYBE", .sample = "MAYBE"},
    {.when = all("NEVER"), .reply = kWhyNot, .sample = "NEVER"},
    {.when = all("IT COSTS"), .reply = kReally, .sample = "IT COSTS A LOT"},
    {.when = all("WON'T LET"), .reply = kWhyNot, .sample = "THEY WON'T LET ME"},
    {.when = all("BYE"), .reply = "@BYE.", .sample = "BYE"},
    {.when = all("LEARN"), .reply = "@I KNOW ALL I NEED TO KNOW.", .sample = "LEARN THIS"},
    {.when = all("HELP ME"), .reply = "@I WISH I COULD.", .sample = "HELP ME"},
    {.when = all("SORRY"), .then = answerSorry, .sample = "SORRY"},
};

// For DON'T, CAN'T and DO NOT; the CAN NOT row carries its own wording without the full stop.
constexpr std::string_view kUnderstand = "@I UNDERSTAND.";
// For FINE and GOOD.
constexpr std::string_view kPleaseContinue = "@PLEASE CONTINUE.";
// For STARTS and MY.
constexpr std::string_view kIsThatGood = "@IS THAT GOOD?";

// Several texts are short enough to turn up inside other words: ARE in CARE, ASK in TASK.
// COMMUNICAT is cut off on purpose of matching, as it covers COMMUNICATE, COMMUNICATING and
// COMMUNICATION with one row. "DO NOT" also holds NOT, the text of an earlier row.
constexpr GroupRule kShortReply[] = {
    {.when = all("BAD"), .reply = "@SHOULD IT BE GOOD?", .sample = "BAD"},
    {.when = all("GREAT"), .reply = "@WHY NOT TERRIFIC?", .sample = "GREAT"},
    {.when = all("GROSS"), .reply = "@I DON'T THINK ANYTHING IS GROSS",
     .topic = "DISGUSTING THINGS", .sample = "GROSS"},
    {.when = all("DISGUSTING"), .reply = "@I DON'T THINK ANYTHING IS DISGUSTING",
     .topic = "DISGUSTING THINGS", .sample = "DISGUSTING"},
    {.when = all("NICE"), .reply = "@WHY NOT GREAT?", .sample = "NICE"},
    {.when = all("HORRIBLE"), .reply = "@WHY IS IT SO HORRIBLE?", .sample = "HORRIBLE"},
    {.when = all("TERRIBLE"), .reply = "@WHY IS IT SO TERRIBLE?", .sample = "TERRIBLE"},
    {.when = all("SAD"), .reply = "@THAT'S TOO BAD", .sample = "SAD"},
    {.when = all("TERRIFIC"), .reply = "@WHY NOT SUPER?", .sample = "TERRIFIC"},
    {.when = all("SUPER"), .reply = "@THAT'S GOOD", .sample = "SUPER"},
    {.when = all("NOT"), .reply = "@WHY NOT?", .sample = "NOT"},
    {.when = all("SO LONG"), .reply = "@PLEASE DON'T GO YET!", .sample = "SO LONG"},
    {.when = all("FINE"), .reply = kPleaseContinue, .sample = "FINE"},
    {.when = all("GOOD"), .reply = kPleaseContinue, .sample = "GOOD"},
    {.when = all("STOP"), .reply = "@WHY STOP?", .sample = "STOP"},
    {.when = all("SMILE"), .reply = "@I'M TRING TO SMILE.", .sample = "SMILE"},
    {.when = all("COMMUNICAT"), .reply = "@I LIKE COMMUNICATION.", .sample = "COMMUNICATE"},
    {.when = all("ASK"), .reply = "@WHY?", .sample = "ASK"},
    {.when = all("STARTS"), .reply = kIsThatGood, .sample = "IT STARTS"},
    {.when = all("LOST A"), .reply = "@I DON'T LIKE LOSING THINGS", .sample = "I LOST A SOCK"},
    {.when = all("I RECOMMEND"), .reply = "@THAT'S NICE.", .sample = "I RECOMMEND IT"},
    {.when = all("TALK TO"), .reply = "@WHY?", .sample = "TALK TO HIM"},
    {.when = all("WET"), .reply = "@DO YOU LIKE BEGING WET?", .sample = "WET"},
    {.when = all("DON'T"), .reply = kUnderstand, .sample = "DON'T"},
    {.when = all("CAN'T"), .reply = kUnderstand, .sample = "CAN'T"},
    {.when = all("DO NOT"), .reply = kUnderstand, .sample = "DO NOT"},
    {.when = all("MY"), .reply = kIsThatGood, .sample = "MY"},
    {.when = all("CAN NOT"), .reply = "@I UNDERSTAND", .sample = "CAN NOT"},
    {.when = all("ARE"), .reply = "@WHAT EVER", .sample = "ARE"},
    {.when = all("OK"), .reply = "@PLEASE GO ON.", .sample = "OK"},
};

// The TODAY reply ends in a space because its follow is a date. IS is found in THIS too, which
// makes the last row a wide net.
constexpr GroupRule kSecondShortReply[] = {
    {.when = all("TODAY"), .reply = "@TODAY IS ", .follow = Follow::date, .sample = "TODAY"},
    {.when = all("AND YOU"), .reply = "@UM, I DON'T KNOW.", .sample = "AND YOU"},
    {.when = all("IS"), .reply = "@OKAY.", .sample = "IS"},
};

}  // namespace

// Asks nothing about what was said before, unlike the second half of fallBackRules.
void lateRules(Press& press) { applyRules(kLate, "late", press); }

// The first part runs unchecked, so the caller must have made sure that nothing was said. Both
// parts go by the name "fall-back". For "YES, MY MOM" the YES row replies in the first part, and
// the MOM row of the second is not reached.
void fallBackRules(Press& press) {
  applyRules(kFallBack, "fall-back", press);
  // The second part asks again whether nothing was said: a reply of the
  // first part ends the group.
  if (press.nothingSaid()) applyRules(kFallBackSecond, "fall-back", press);
}

// The length of the reply is not tested here or in the next function; the caller has to do it
// before each of the two, since the first may have lengthened the reply.
void shortReplyRules(Press& press) { applyRules(kShortReply, "short-reply", press); }
void secondShortReplyRules(Press& press) { applyRules(kSecondShortReply, "short-reply-2", press); }

// These views point at constants that live as long as the program, so a caller may keep them.
std::span<const GroupRule> lateTable() { return kLate; }
std::span<const GroupRule> fallBackTable() { return kFallBack; }
// A sample of this table reaches its row through fallBackRules only if no row of the first part
// replies to it.
std::span<const GroupRule> fallBackSecondTable() { return kFallBackSecond; }
std::span<const GroupRule> shortReplyTable() { return kShortReply; }
std::span<const GroupRule> secondShortReplyTable() { return kSecondShortReply; }

}  // namespace zax

// clang-format on
