/*
 * Turns one sentence into a program start, an echoing question reply, or both. The sentence is
 * first reduced to a single upper-case clause without end punctuation. The command phrases are
 * searched in it when program execution is switched on, and the question phrases in every case.
 * Both searches take the first table row whose phrase occurs anywhere and use the text behind it,
 * as a program name or as the filling of a reply. The joined result goes into the commandReply
 * slot, empty when no row matched.
 */
#include "engine/CommandRules.h"

#include <optional>
#include <vector>

#include "base/Text.h"
#include "launcher/ProgramDatabaseFile.h"
#include "launcher/ProgramLookup.h"

namespace zax {
namespace {

// The first phrase of the list found anywhere in the text is the command.
// A phrase without a trailing blank also matches inside a longer word.
constexpr CommandPhrase kCommandPhrases[] = {
    {1, "RUN THE PROGRAM", "RUN THE PROGRAM PAINT"},
    {2, "EXECUTE THE PROGRAM ", "EXECUTE THE PROGRAM PAINT"},
    {3, "WANT TO WORK IN THE PROGRAM ", "I WANT TO WORK IN THE PROGRAM PAINT"},
    {4, "WANT TO PLAY THE GAME ", "I WANT TO PLAY THE GAME SOLITAIRE"},
    {5, "ACTIVATE THE PROGRAM", "ACTIVATE THE PROGRAM PAINT"},
    {6, "OPEN THE PROGRAM", "OPEN THE PROGRAM PAINT"},
    {7, "RUN THE APPLICATION", "RUN THE APPLICATION PAINT"},
    {8, "EXECUTE THE APPLICATION ", "EXECUTE THE APPLICATION PAINT"},
    {9, "WANT TO WORK IN THE APPLICATION ", "I WANT TO WORK IN THE APPLICATION PAINT"},
    {10, "ACTIVATE THE APPLICATION ", "ACTIVATE THE APPLICATION PAINT"},
    {11, "OPEN THE APPLICATION ", "OPEN THE APPLICATION PAINT"},
    {12, "WANT TO WORK IN ", "I WANT TO WORK IN PAINT"},
    {13, "WANT TO PLAY ", "I WANT TO PLAY SOL"},
    {14, "ACTIVATE ", "ACTIVATE PAINT"},
    {15, "OPEN ", "OPEN THE DOOR"},
    {16, "RUN ", "I RUN FAST"},
    {17, "EXECUTE ", "EXECUTE PAINT"},
};

// The first rule whose phrase is found answers, and the pass ends.
constexpr AskRule kAskRules[] = {
    {1, "TELL ME ABOUT ", "@TELL ME WHY YOU CARE ABOUT %.", "@I KNOW NOTHING ABOUT %, OK?",
     "TELL ME ABOUT DOGS"},
    {2, "DEFINE", "@WHAT AM I A DICTIONARY?", "@I KNOW NOTHING ABOUT %, OK?", "DEFINE LOVE"},
    {3, "WHO ARE ", "@I COULD CARE LESS WHO % ARE.", "@I DON'T HAVE ANY IDEA WHO % ARE, OK?",
     "WHO ARE THEY"},
    {4, "WHO IS ", "@TELL ME WHY YOU CARE ABOUT WHO % IS.", "@I HAVE NO IDEA WHO % IS, OK?",
     "WHO IS HE"},
    {5, "WHO WAS ", "@TELL ME WHY YOU CARE ABOUT WHO % WAS.",
     "@I KNOW NOTHING ABOUT WHO % WAS, OK?", "WHO WAS THE KING"},
    {6, "WHAT WAS ", "@TELL ME WHY YOU CARE ABOUT WHAT % WAS.",
     "@I KNOW NOTHING ABOUT WHAT % WAS, OK?", "WHAT WAS THAT"},
    {7, "WHERE IS ", "@WHAT AM I, AN ATLAS?@% IS SOMEWHERE.", "@I DON'T KNOW WHERE % IS, OK?",
     "WHERE IS PARIS"},
    {8, "WHERE WAS ", "@WHAT AM I, AN ATLAS?@% IS SOMEWHERE.", "@I KNOW NOTHING ABOUT %, OK?",
     "WHERE WAS ROME"},
    {9, "HAVE YOU SEEN ", "@NO, WHAT IS % ABOUT?", "@I NEVER EVEN HEARD OF %.",
     "HAVE YOU SEEN THE FILM"},
    {10, "DID YOU SEE ", "@NO.  WHAT IS %?", "@NO.  TELL ME SOMETHING ABOUT %.",
     "DID YOU SEE THE GAME"},
    {11, "DID YOU LIKE ", "@I DON'T KNOW.@WHAT WAS %?", "@MAYBE.  WHAT WAS %.",
     "DID YOU LIKE THE SHOW"},
    {12, "WHAT HAPPENED IN ", "@WHAT AM I, AN ENCYCLOPEDIA?@I DON'T KNOW WHAT HAPPENED IN %, OK?",
     "@I BET SOMETHING NICE HAPPENED IN %, OK?", "WHAT HAPPENED IN 1066"},
    {13, "WHO PLAYED IN ", "@I NEVER SAW %.", "@I DON'T KNOW WHO PLAYED OR STARRED IN %, OK?",
     "WHO PLAYED IN THE FILM"},
    {14, "WHO STARRED IN ", "@I NEVER SAW %.", "@I DON'T KNOW WHO PLAYED OR STARRED IN %, OK?",
     "WHO STARRED IN THE FILM"},
    // 15 and 16 swap the pointing word: THAT is answered with THIS and back.
    {15, "IS THAT A ", "@I DON'T KNOW IF THIS IS A % OR NOT.", "@MAYBE IT IS A %, I DON'T KNOW.",
     "IS THAT A BIRD"},
    {16, "IS THIS A ", "@I DON'T KNOW IF THAT IS A % OR NOT.", "@MAYBE IT IS A %, I DON'T KNOW.",
     "IS THIS A PLANE"},
    {17, "THIS IS ", "@IS IT REALLY?@I DON'T REALLY CARE IF THAT IS % OR NOT.",
     "@MAYBE IT IS %, I DON'T KNOW.", "THIS IS FUN"},
    {18, "THAT IS ", "@REALLY?  I DON'T CARE IF THAT IS % OR NOT.", "@MAYBE IT IS %, I DON'T KNOW.",
     "THAT IS MY CAR"},
    {19, "WHAT DO YOU THINK ABOUT ", "@I DON'T REALLY THINK OF ANYTHING SPECIAL WHEN I THINK OF %.",
     "", "WHAT DO YOU THINK ABOUT CATS"},
    {20, "HAVE YOU STUDIED ", "@NO, I DONT RECALL STUDYING %.",
     "@NO, I HAVEN'T.@HAVE YOU STUDIED %?", "HAVE YOU STUDIED LATIN"},
};

// Each of these marks in a table reply is replaced, so a reply cannot show a literal percent sign
// of its own.
constexpr char kRestMark = '%';

// The part of `text` behind the first occurrence of `phrase`, if it occurs.
std::optional<std::string_view> findPhrase(std::string_view text, std::string_view phrase) {
  // The result is a view into `text`, so the caller's string must outlive it. A phrase that ends
  // the text gives an empty rest, which is still a match and differs from nullopt.
  const auto position = text.find(phrase);
  if (position == std::string_view::npos) return std::nullopt;
  return text.substr(position + phrase.size());
}

// Only the table reply is scanned for marks; the inserted rest is copied as it is, so a "%" typed
// by the user stays. With the rest PARIS, "@% IS SOMEWHERE." becomes "@PARIS IS SOMEWHERE."
std::string fillIn(std::string_view reply, std::string_view rest) {
  std::string text;
  for (char c : reply) {
    if (c == kRestMark) {
      text += rest;
    } else {
      text += c;
    }
  }
  return text;
}

void dropTrailingControlCharacter(std::string& text) {
  // The cast matters where char is signed: without it, bytes from 128 up would be negative and
  // count as control characters.
  if (!text.empty() && static_cast<unsigned char>(text.back()) < 32) text.pop_back();
}

// One sweep tests the end for each mark in this order, so "!?" goes in one
// sweep and "?!" needs two.
bool sweepPunctuation(std::string& text) {
  // A line feed and a blank are not among the marks, so either one at the end stops the sweep.
  static constexpr char kMarks[] = {'.', '?', '!', '\'', ',', '~', '\r', '\v'};
  bool removed = false;
  for (char mark : kMarks) {
    if (!text.empty() && text.back() == mark) {
      text.pop_back();
      text = toUpper(text);
      removed = true;
    }
  }
  return removed;
}

// The program command: the name behind the phrase, looked up and started.
std::string runProgramCommand(Press& press, std::string_view rest) {
  // Phrases without a trailing blank leave one in front of the name: RUN THE PROGRAM PAINT gives "
  // PAINT", which is trimmed here before the lookup.
  const std::string name = upperTrim(rest);
  const std::string notFound = "@THE PROGRAM " + name + " WAS NOT FOUND IN MY DATABASE.";
  // An empty name is contained in every display name; rather than start
  // whatever program happens to come first, nothing is started.
  if (name.empty()) return notFound;
  const auto records =
      readProgramRecords(findFileNoCase(press.config.folders.working, kProgramDatabaseName));
  const auto record = findProgram(records, name);
  if (!record) return notFound;
  const SplitPath path = splitProgramPath(record->shortcutPath);
  // Only a missing terminal is told apart; an attempted start is announced below even if it
  // failed.
  if (press.host.openProgram(path.file, path.directory) == ProgramOpen::noTerminal) {
    return "@THE PROGRAM " + record->displayName +
           " NEEDS A TERMINAL WINDOW, BUT I COULDN'T FIND ONE ON THIS COMPUTER.";
  }
  return "@I WILL NOW OPEN THE PROGRAM " + record->displayName;
}

void answerCommand(Press& press, std::string_view text, std::string& reply) {
  // Table order decides, not the place in the sentence, so longer phrases must stay ahead of the
  // shorter ones they contain. If "RUN " came before "RUN THE PROGRAM", the name looked up would
  // be THE PROGRAM PAINT.
  for (const CommandPhrase& command : kCommandPhrases) {
    const auto rest = findPhrase(text, command.phrase);
    if (!rest) continue;
    press.fired("command", command.number);
    reply = runProgramCommand(press, *rest);
    return;
  }
}

void answerQuestion(Press& press, std::string_view text, std::string& reply) {
  for (const AskRule& rule : kAskRules) {
    const auto rest = findPhrase(text, rule.phrase);
    if (!rest) continue;
    // r = 0 or 2 gives reply A, r = 1 reply B: both equally likely.
    const bool replyB = !rule.replyB.empty() && drawRounded(press.random, 2) == 1;
    // A rule with an empty reply B, such as 19, gives A without drawing a random number. The reply
    // is appended, so it follows any command reply already there.
    reply += fillIn(replyB ? rule.replyB : rule.replyA, *rest);
    press.fired("ask", rule.number);
    return;
  }
}

}  // namespace

std::string commandText(std::string_view sentence) {
  std::string text = toUpper(sentence);
  // Twice, to take off a CR LF pair. This must precede the sweep, which a trailing line feed would
  // block.
  dropTrailingControlCharacter(text);
  dropTrailingControlCharacter(text);
  const auto comma = text.find(", ");
  if (comma != std::string::npos) {
    // The comma stays with the first clause and counts in its length: "OK, RUN" compares "OK,"
    // with "RUN", 3 against 3, and keeps the first. The sweep below then removes the comma.
    std::string before = toUpper(std::string_view(text).substr(0, comma + 1));
    std::string after = toUpper(std::string_view(text).substr(comma + 2));
    text = before.size() >= after.size() ? std::move(before) : std::move(after);
  }
  // Every sweep that returns true has shortened the text, so the loop ends. "HEY, OPEN PAINT!?"
  // arrives here as "OPEN PAINT!?", loses both marks in one sweep, and the second sweep finds
  // nothing.
  while (sweepPunctuation(text)) {
  }
  return text;
}

void answerCommandOrQuestion(Press& press) {
  press.random.reseed();
  const std::string text = commandText(press.sentence);
  std::string reply;
  if (press.chat.programExecuting) answerCommand(press, text, reply);
  answerQuestion(press, text, reply);
  // Written even when empty, because resetForMainMenu leaves this slot alone and an earlier reply
  // would otherwise remain.
  press.state.set(Slot::commandReply, std::move(reply));
}

// Both spans refer to constant tables with static storage, so they stay valid for the whole run.
std::span<const CommandPhrase> commandPhraseTable() { return kCommandPhrases; }
std::span<const AskRule> askRuleTable() { return kAskRules; }

}  // namespace zax
