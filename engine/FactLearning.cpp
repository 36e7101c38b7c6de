#include "engine/FactLearning.h"

#include <optional>
#include <span>

#include "base/Text.h"
#include "base/TextFiles.h"
#include "knowledge/KnowledgeFile.h"

namespace zax {
namespace {

struct LinkingVerb {
  std::string_view searched;  ///< its length is L
  std::size_t gap;            ///< characters skipped between the verb and the object
  std::string_view written;   ///< the verb of a sentence rebuilt for a pronoun
};

// In search order: the first verb found anywhere in the sentence wins.
constexpr LinkingVerb kLinkingVerbs[] = {
    {"WAS BEING", 1, "IS BEING"},  //  1
    {"SHALL BE", 1, "SHALL BE"},   //  2
    {"WILL BE", 1, "IS BEING"},    //  3
    {"IS BEING", 1, "IS BEING"},   //  4
    {"IS ", 0, "IS"},              //  5
    {"ARE ", 0, "ARE"},            //  6
    {"HAS ", 0, "HAS"},            //  7
    {"WAS ", 0, "WAS"},            //  8
    {"WILL", 1, "WILL"},           //  9
    {"WERE", 1, "WERE"},           // 10
    {"SHALL", 1, "SHALL"},         // 11
};

// Sentences that open with these are questions, about people, or pointers,
// not facts. "DO " opens questions typed without their "?" ("DO YOU THINK
// THE SKY IS BLUE") and orders; its blank keeps DOG, DOOR and DOCTOR learnable.
constexpr std::string_view kOpeningExclusions[] = {
    "I ",   "I'M ", "YOU",  "HE",   "SHE",  "HIS",  "HER",  "WHAT", "WHO ",
    "WHY ", "WHER", "WHEN", "HOW ", "THIS", "THAT", "THEY", "WE",   "DO ",
};

constexpr std::string_view kObjectExclusions[] = {
    "I ", "I'M ", "HE", "SHE", "HIS", "HER", "THIS", "THAT", "THEY", "WE",
};

struct VerbFound {
  std::size_t row;       ///< 1-based row of the table
  std::size_t position;  ///< 0-based position in the sentence
};

// Each verb is tried at every position that leaves at least two characters
// behind it before the next verb is tried: its first place in the sentence
// is the one, when it leaves room enough.
std::optional<VerbFound> findLinkingVerb(std::string_view sentence) {
  for (std::size_t row = 0; row < std::size(kLinkingVerbs); ++row) {
    const std::string_view verb = kLinkingVerbs[row].searched;
    const std::size_t at = sentence.find(verb);
    if (at != std::string_view::npos && at + verb.size() + 2 <= sentence.size()) {
      return VerbFound{row + 1, at};
    }
  }
  return std::nullopt;
}

bool opensWithAny(std::string_view text, std::span<const std::string_view> openings) {
  for (const std::string_view opening : openings) {
    if (text.starts_with(opening)) return true;
  }
  return false;
}

// Upper case and trimmed, one each of a trailing "?", "!", "." and ","
// removed in that order, then upper case and trimmed again.
std::string cleanUp(std::string_view text) {
  std::string clean = upperTrim(text);
  for (const char mark : {'?', '!', '.', ','}) {
    if (!clean.empty() && clean.back() == mark) clean.pop_back();
  }
  return upperTrim(clean);
}

// The sentence as stored: MY becomes YOUR, and an opening BECAUSE goes.
std::string restated(std::string_view sentence) {
  std::string text(sentence);
  if (text.starts_with("MY ")) text = "YOUR " + text.substr(3);
  if (text.starts_with("BECAUSE")) text.erase(0, 7);
  return text;
}

// An object that opens with YOUR or MY turns the sentence around from the
// persona's side. The subject keeps its trailing blank, hence the two blanks.
std::optional<std::string> rebuiltForPronoun(std::string_view subject, std::string_view verb,
                                             std::string_view object) {
  const std::string start = std::string(subject) + " " + std::string(verb);
  if (object.starts_with("YOUR ")) return start + " MY " + std::string(object.substr(5));
  if (object.starts_with("MY ")) return start + " YOUR " + std::string(object.substr(3));
  return std::nullopt;
}

}  // namespace

std::string learnFact(Press& press) {
  if (!press.chat.automaticLearning) return {};
  const std::string sentence = upperTrim(press.sentence);
  if (sentence.size() <= 6) return {};
  const auto found = findLinkingVerb(sentence);
  if (!found) return {};
  const LinkingVerb& verb = kLinkingVerbs[found->row - 1];
  const std::string_view subject = std::string_view(sentence).substr(0, found->position);
  const std::string_view object =
      std::string_view(sentence).substr(found->position + verb.searched.size() + verb.gap);
  if (subject.size() <= 3 || object.size() <= 3) return {};
  if (sentence.ends_with('?') || opensWithAny(sentence, kOpeningExclusions)) return {};
  if (opensWithAny(object, kObjectExclusions)) return {};

  const std::string fact =
      cleanUp(rebuiltForPronoun(subject, verb.written, object).value_or(restated(sentence)));
  const std::string subjectText = cleanUp(subject);
  const std::string objectText = cleanUp(object);

  std::string lines;
  appendRecord(lines, kPhraseKind, subjectText, fact);
  appendRecord(lines, kPhraseKind, objectText, fact);
  // A fact that could not be stored is not claimed as learned, and the
  // host tells the user, who would otherwise take it for kept.
  const auto learnFile = press.config.folders.working / kLearnFileName;
  if (const auto error = appendFileBytes(learnFile, lines)) {
    press.host.fileNotWritten(learnFile, error);
    return {};
  }

  press.state.learnedNotice = true;
  press.fired("learn", static_cast<int>(found->row));
  return "@(I LEARNED THAT " + fact + ".  " + subjectText + " EQUALS " + objectText + ")";
}

}  // namespace zax
