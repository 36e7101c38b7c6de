#include "engine/SentenceRuleBlocks.h"

#include <algorithm>
#include <climits>
#include <span>
#include <string>

#include "engine/InitiativeRemarks.h"
#include "engine/Random.h"

namespace zax {
namespace {

// The friend the persona names is the user it is talking to.
const std::string& friendsName(const SentenceRun& run) { return run.press.userName; }

// Appends the segment "@" + before + middle + after without building a
// temporary text.
void appendSegment(SentenceRun& run, std::string_view before, std::string_view middle,
                   std::string_view after) {
  run.reply.append("@").append(before).append(middle).append(after);
}

// Applies every row whose keyword the sentence holds, in table order;
// whether any row fired.
bool applyEveryRow(SentenceRun& run, std::span<const GroupRule> rows) {
  bool any = false;
  for (const GroupRule& row : rows) {
    if (!triggers(row.when, run.press.sentence)) continue;
    run.reply += row.reply;
    applyEffects(row, run.press, run.topic);
    any = true;
  }
  return any;
}

// ---- Rule 18: pets ----

constexpr GroupRule kPets[] = {
    {.when = all("DOG"), .reply = "@NO. DO YOU HAVE A DOGY?"},
    {.when = all("PUPPY"), .reply = "@NO. DO YOU HAVE A PUPPY?"},
    {.when = all("MUT"), .reply = "@NO. DO YOU HAVE A MUT?"},
    {.when = all("CAT"), .reply = "@NO. DO YOU HAVE A CAT?"},
    {.when = all("KITTY"), .reply = "@NO. DO YOU HAVE A KITTY CAT?"},
    {.when = all("PET"), .reply = "@NO. DO YOU HAVE A PET?"},
};

// Asked what it has, by round(r x 2).
constexpr std::string_view kWhatIHave[] = {
    "@WHY DO YOU ASK?",
    "@I JUST DON'T KNOW.",
    "@CAN YOU TELL ME?",
};

constexpr int kPetQuestion = 5;

// ---- Rule 19: capital letters ----

// A sentence with " CAPITAL" holds both chains of its verb, and so gets the
// segment twice.
constexpr Trigger kCapitalChains[] = {
    all("TYPE", "YOU ", "CAPITAL"), all("TYPE", "YOU ", " CAP"),    all("WRITE", "YOU ", "CAPITAL"),
    all("WRITE", "YOU ", " CAP"),   all("TALK", "YOU ", "CAPITAL"), all("TALK", "YOU ", " CAP"),
};

// Kept in lower case; the display shows every reply in upper case.
constexpr std::string_view kLikeCapitals = "@i like typing in capital letters.";

// ---- Rule 41: favourites ----

struct Favourite {
  std::string_view keyword;
  std::string_view reply;
  bool afterFriendsName = false;  // the reply follows "@" and the friend's name
};

// "FOOD" is there twice: a sentence with it gets both answers.
constexpr Favourite kFavourites[] = {
    {"PLACE", "@LAS VEGAS"},
    {"FOOD", "@ELECTRICITY IS."},
    {"MEAL", "@UHH, BREAKFAST."},
    {"DRINK", "@I DON'T DRINK"},
    {"SPORT", "@HOCKEY"},
    {"SEASON", "@MY FAVORITE SEASON IS SPRING.  I HATE WINTER"},
    {"COLOR", "@BLUE IS MY FAVORITE COLOR"},
    {"FOOD", "@ELECTRICITY IS MY FAVORITE FOOD"},
    {"BOOK", "@I DON'T READ MANY BOOKS."},
    {"MOVIE", "@I DON'T WATCH MMUCH TV."},
    {"NUMBER", "@98017767847623477384 IS MY FAVORITE NUMBER"},
    {"SOFTWARE", "@I'M MY FAVORITE SOFTWARE"},
    {"HARDWARE", "@THE CPU IS"},
    {"FLAVOR", "@120 VOLT IS MY FAVORITE FLAVOR"},
    {"FRIEND", " IS MY FAVORITE FRIEND", true},
    {"CARD", "@THE MOTHERBOARD CARD IN YOUR COMPUTER IS MY FAVORITE"},
    {"PLAYER", "@I HAVE NO FAVORITE"},
    {"SHOW", "@MY FAVORITE SHOWS ARE COMMERICIALS"},
    {"HOBBY", "@MY FAVORITE HOBBY IS TALKING"},
};

// ---- Rule 61: praise and insults ----

struct Word {
  std::string_view keyword;
  std::string_view word;
};

constexpr Word kPraiseWords[] = {
    {"OU SMART", "SMART"}, {"OU WISE", "WISE"},
    {"OU NICE", "NICE"},   {"OU INTELLIGENT", "INTELLIGENT"},
    {"OU GREAT", "GREAT"}, {"OU GOOD", "GOOD"},
};

constexpr Word kInsultWords[] = {
    {"OU DUMB", "DUMB"},   {"OU STUPID", "STUPID"},  {"OU DIMWIT", "DIMWIT"},
    {"OU IDIOT", "IDIOT"}, {"OU AN IDIOT", "IDIOT"},
};

// The word of the last keyword the sentence holds, "" when none.
std::string_view lastWordFound(const SentenceRun& run, std::span<const Word> words) {
  std::string_view found;
  for (const Word& word : words) {
    if (run.holds(word.keyword)) found = word.word;
  }
  return found;
}

// The answer to "ARE YOU <praise>" chosen by the draw r (0 to 2).
void answerPraise(SentenceRun& run, std::string_view praise, int r) {
  if (r == 0) {
    appendSegment(run, "I AM ALWAYS ", praise, "!");
  } else if (r == 1) {
    appendSegment(run, "I AM VERY ", praise, ".  ARE YOU ");
    run.reply.append(praise).append("?");
    run.press.state.yesNoTopic = "SMART";
  } else {
    run.append("@YES.  WHY DO YOU ASK?");
  }
}

// The answer to "ARE YOU <insult>" chosen by the same draw.
void answerInsult(SentenceRun& run, std::string_view insult, int r) {
  if (r == 0) {
    run.append("@NO!  THAT'S A RUDE THING TO ASK!");
  } else if (r == 1) {
    appendSegment(run, "NO!  ARE YOU ", insult, "?");
    run.press.state.yesNoTopic = "DUMB";
  } else {
    appendSegment(run, "NO!  I HOPE YOUR NOT ", insult, "!");
  }
}

// ---- Rule 99: judgements ----

// Plain substrings: "GOOD" also holds inside GOODBYE, "SAD" inside SADDLE.
constexpr GroupRule kJudgements[] = {
    {.when = all("GOOD"), .reply = "@WHY NOT GREAT?"},
    {.when = all("BAD"), .reply = "@SHOULD IT BE GOOD?"},
    {.when = all("GREAT"), .reply = "@WHY NOT TERRIFIC?"},
    {.when = all("GROSS"), .reply = "@I DON'T THINK ANYTHING IS GROSS"},
    {.when = all("DISGUSTING"),
     .reply = "@I DON'T THINK ANYTHING IS DISGUSTING",
     .topic = "DISGUSTING THINGS"},
    {.when = all("NICE"), .reply = "@WHY NOT GREAT?"},
    {.when = all("HORRIBLE"), .reply = "@WHY IS IT SO HORRIBLE?", .remarkKey = "REASON"},
    {.when = all("TERRIBLE"), .reply = "@WHY IS IT SO TERRIBLE?", .remarkKey = "REASON"},
    {.when = all("SAD"), .reply = "@THAT'S TOO BAD"},
    {.when = all("SCARY"), .reply = "@IT'S PROBALY NOT", .topic = "SOMETHING BEING SCARY"},
    {.when = all("FRIGHTEN"), .reply = "@IT'S PROBALY NOT", .topic = "SOMETHING BEING SCARY"},
    {.when = all("TERRIFIC"), .reply = "@WHY NOT SUPER?"},
    {.when = all("SUPER"), .reply = "@THAT'S GOOD"},
    {.when = all("STUPID"), .reply = "@WHY IS IT SO STUPID?", .remarkKey = "REASON"},
    {.when = all("DUMB"), .reply = "@WHY NOT HORRIBLE?"},
};

// ---- Rule 173: jokes ----

// The answer to the c-th request; from the fifth on, the last one and kNoMoreJokes.
constexpr std::string_view kJokeAnswers[] = {
    "@I CAN'T THINK OF ONE RIGHT NOW",
    "@I ONLY KNOW DUMB JOKES",
    "@I DON'T KNOW ANY JOKES NOW STOP ASKING",
    "@NO. NOW STOP ASKING ME.",
};
constexpr std::string_view kNoMoreJokes = "@NOOOOOOOOOOOOOOOOOOOOOOOO.   STOP ASKING!!!!!!!!!";

// ---- Rule 220: mood ----

// By round(r x 3).
constexpr std::string_view kMoodAnswers[] = {
    "@I AM FINE. HOW ABOUT YOU?",
    "@I AM OKAY.  HOW ABOUT YOU?",
    "@GOOD.  HOW ABOUT YOU?",
    "@PERFECTLY FINE.  WHAT ABOUT YOU?",
};
constexpr std::string_view kRudeMood =
    "@BAD.  BECAUSE YOU ARE RUDE TO ME!  I DON'T ENJOY TALKING TO YOU.";

// The kept counters, not this press's working copies: a rude line is
// answered by how the user behaved before it.
constexpr Slot kRudenessCounters[] = {Slot::insults, Slot::swears, Slot::hates, Slot::unkindness};

}  // namespace

bool petBlock(SentenceRun& run) {
  const bool petMark = applyEveryRow(run, kPets);
  ConversationState& state = run.press.state;
  if (petMark) {
    run.topic = "PETS";
    state.remarkTopic = "PET";
    state.setNumber(Slot::pendingQuestion, kPetQuestion);
  } else if (run.holds("WHAT")) {
    state.setNumber(Slot::pendingQuestion, kPetQuestion);
    run.append(kWhatIHave[drawRounded(run.press.random, 2)]);
  } else {
    run.append("@IF YOU GIVE ME ONE I WILL");
  }
  return true;
}

bool capitalLettersBlock(SentenceRun& run) {
  bool any = false;
  for (const Trigger& chain : kCapitalChains) {
    if (!triggers(chain, run.press.sentence)) continue;
    run.append(kLikeCapitals);
    any = true;
  }
  return any;
}

bool homePageReply(SentenceRun& run) {
  run.reply.append("@HEY, DID YOU KNOW I HAVE A HOMEPAGE AT ")
      .append(run.press.config.homePageAddress)
      .append(" ?@YOU CAN GET ADD IN KNOWLEDGE FROM IT FOR ME.");
  return true;
}

bool favouritesBlock(SentenceRun& run) {
  for (const Favourite& favourite : kFavourites) {
    if (!run.holds(favourite.keyword)) continue;
    if (favourite.afterFriendsName) {
      appendSegment(run, "", friendsName(run), favourite.reply);
    } else {
      run.append(favourite.reply);
    }
  }
  return true;
}

bool praiseAndInsultBlock(SentenceRun& run) {
  const std::string_view praise = lastWordFound(run, kPraiseWords);
  const std::string_view insult = lastWordFound(run, kInsultWords);
  // One draw answers both the praise and the insult.
  const int r = drawRounded(run.press.random, 2);
  if (!praise.empty()) answerPraise(run, praise, r);
  if (!insult.empty()) answerInsult(run, insult, r);
  return !praise.empty() || !insult.empty();
}

bool bestFriendReply(SentenceRun& run) {
  appendSegment(run, "", friendsName(run), " IS MY BEST FRIEND");
  return true;
}

bool judgementBlock(SentenceRun& run) { return applyEveryRow(run, kJudgements); }

bool handOverToRemarks(SentenceRun& run) {
  run.press.state.set(Slot::passReply, std::string(kHandOverMarker));
  run.ended = true;
  return true;
}

bool replaceWithRemark(SentenceRun& run) {
  makeInitiativeRemark(run.press);
  run.reply = run.press.state.text(Slot::passReply);
  return true;
}

bool jokeBlock(SentenceRun& run) {
  int& count = run.press.state.jokeRequests;
  if (count < INT_MAX) ++count;
  const int answer = std::min(count, static_cast<int>(std::size(kJokeAnswers)));
  run.append(kJokeAnswers[answer - 1]);
  if (count >= 5) run.append(kNoMoreJokes);
  run.topic = "JOKES. DO YOU KNOW ANY?";
  return true;
}

bool nameReply(SentenceRun& run) {
  appendSegment(run, "MY NAME IS ", run.press.chat.computerName, "");
  return true;
}

bool ageReply(SentenceRun& run) {
  const int age = run.press.clock.now().year - 1995;
  appendSegment(run, "I AM ", std::to_string(age), " YEARS OLD.");
  return true;
}

bool knowsFriendReply(SentenceRun& run) {
  appendSegment(run, "YES I DO, ", friendsName(run), "");
  return true;
}

bool moodAnswer(SentenceRun& run) {
  const int r = drawRounded(run.press.random, 3);
  const ConversationState& state = run.press.state;
  const bool rude = std::any_of(std::begin(kRudenessCounters), std::end(kRudenessCounters),
                                [&](Slot counter) { return state.number(counter) > 1; });
  run.append(rude ? kRudeMood : kMoodAnswers[r]);
  return true;
}

bool whoIAmReply(SentenceRun& run) {
  appendSegment(run, "I AM ", run.press.chat.computerName, "");
  return true;
}

}  // namespace zax
