#include "persons/PersonSummary.h"

#include <charconv>
#include <limits>

#include "base/Text.h"

namespace zax {
namespace {

// "You insulted me 1 time.  " / "You insulted me 3 times.  "; nothing for 0.
std::string countedSentence(std::string_view lead, long count) {
  if (count <= 0) return {};
  return std::string(lead) + numberText(count) + (count == 1 ? " time.  " : " times.  ");
}

std::string nameSentence(const Person& p, SummaryForm) { return "Your name is " + p.name + ".  "; }

std::string genderSentence(const Person& p, SummaryForm) {
  if (p.gender == "F") return "  You are a female.  ";
  if (p.gender == "M") return "  You are a male.  ";
  return {};
}

// No blank after the "%": the next sentence follows directly.
std::string annoyanceSentence(const Person& p, SummaryForm) {
  if (p.annoyance <= 0) return {};
  return "You annoyed me " + annoyancePercent(p.annoyance) + "% of the time.";
}

std::string insultsSentence(const Person& p, SummaryForm) {
  return countedSentence("You insulted me ", p.insults);
}

std::string swearsSentence(const Person& p, SummaryForm) {
  return countedSentence("You swore at me ", p.swears);
}

std::string hatesSentence(const Person& p, SummaryForm) {
  return countedSentence("Sob, You said you hate me ", p.hates);
}

std::string unkindnessSentence(const Person& p, SummaryForm) {
  return p.unkindness > 0 ? "You were not nice to me.  " : "";
}

// The exit form names the banging only when it happened exactly once.
std::string keyboardSentence(const Person& p, SummaryForm form) {
  const bool banged = form == SummaryForm::menu ? p.keyboardBangs > 0 : p.keyboardBangs == 1;
  return banged ? "You banged on my keyboard ex: fsdakjklsjdahksafdksafdjkfdsa.  " : "";
}

std::string confusionsSentence(const Person& p, SummaryForm) {
  return countedSentence("You confused me ", p.confusions);
}

std::string complimentsSentence(const Person& p, SummaryForm form) {
  if (p.compliments <= 0) return {};
  return form == SummaryForm::menu ? "You complimented me, thank you.  " : "You complimented me.  ";
}

std::string lovesSentence(const Person& p, SummaryForm) {
  return p.loves > 0 ? "You said you love me.  " : "";
}

std::string feelingsSentence(const Person& p, SummaryForm) {
  return p.feelingsShared > 0 ? " You told me how you feel.  " : "";
}

std::string topicSentence(const Person& p, SummaryForm) {
  if (p.favouriteTopic.empty()) return {};
  return "I REALLY LIKED TALKING ABOUT " + p.favouriteTopic + ".  ";
}

std::string verdictSentence(const Person& p, SummaryForm) {
  return std::string(kindnessVerdict(kindnessScore(p)));
}

// Only a kind person who said they love the persona hears it back.
std::string loveSentence(const Person& p, SummaryForm) {
  if (p.loves <= 0 || kindnessScore(p) >= 20) return {};
  if (p.gender == "F") return "and I love you.  ";
  if (p.gender == "M") return "I like you very much";
  return {};
}

using Sentence = std::string (*)(const Person&, SummaryForm);

// The summary's sentences in the order they are said.
constexpr Sentence kSummarySentences[] = {
    nameSentence,         // always
    genderSentence,       // F or M
    annoyanceSentence,    // annoyance above 0, as a percentage
    insultsSentence,      // 1 time / N times
    swearsSentence,       // 1 time / N times
    hatesSentence,        // 1 time / N times
    unkindnessSentence,   // unkindness above 0
    keyboardSentence,     // menu: any banging; exit: exactly one
    confusionsSentence,   // 1 time / N times
    complimentsSentence,  // compliments above 0, worded by the form
    lovesSentence,        // loves above 0
    feelingsSentence,     // feelings shared above 0
    topicSentence,        // a favourite topic
    verdictSentence,      // by kindnessScore
    loveSentence,         // loves above 0 and a score below 20
};

struct Verdict {
  double upTo;  ///< the highest score this verdict covers
  std::string_view sentence;
};

constexpr std::string_view kMostlyRude = "You were mostly rude, but SOMETIMES nice.  ";

// The first row whose bound the score does not pass.
constexpr Verdict kVerdicts[] = {
    {20, "You were very kind and fun to talk to, I enjoyed talking to you very much.  "},
    {30, "You were nice to talk to, I enjoyed it.  "},
    {40, "You were sometimes nice and sometimes rude.  "},
    {70, kMostlyRude},
    // Between 70 and 80 the person is still mostly rude rather than almost always.
    {80, kMostlyRude},
    {90, "YOU were almost always RUDE, and I DIDN'T ENJOY talking to YOU.  "},
    {std::numeric_limits<double>::infinity(),
     "Sob, cry, sniff, snort.  You were very uncivilized and you made me sad!  "},
};

}  // namespace

double kindnessScore(const Person& p) {
  const double rudeness = p.insults / 5.0 + p.swears / 3.0 + p.hates / 3.0;
  const double kindness =
      static_cast<double>(p.compliments + p.loves + p.feelingsShared) - 5.0 * p.unkindness;
  return 100.0 * rudeness / 3.0 - 2.0 * kindness;
}

std::string_view kindnessVerdict(double score) {
  for (const auto& verdict : kVerdicts) {
    if (score <= verdict.upTo) return verdict.sentence;
  }
  return {};
}

std::string annoyancePercent(long annoyance) {
  // to_chars, unlike printf, ignores the locale's decimal comma.
  char text[40];
  const double percent = 100.0 * static_cast<double>(annoyance) / 17.0;
  const auto end = std::to_chars(text, text + sizeof text, percent, std::chars_format::general, 15);
  return std::string(text, end.ptr);
}

std::string personSummary(const Person& person, SummaryForm form) {
  std::string summary;
  for (const Sentence sentence : kSummarySentences) summary += sentence(person, form);
  return summary;
}

std::string savedMessage(std::string_view fileBase, std::string_view summary) {
  return "Your file was automaticaly saved as " + std::string(fileBase) +
         ".ZAX with the following information about you: " + std::string(summary);
}

std::string erasingMessage(std::string_view summary) {
  return "Since you're erasing my memory of you, I'll tell you everything I know about you: " +
         std::string(summary);
}

}  // namespace zax
