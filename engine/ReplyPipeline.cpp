#include "engine/ReplyPipeline.h"

#include "base/Text.h"
#include "engine/CommandRules.h"
#include "engine/FollowUps.h"
#include "engine/InitiativeRemarks.h"
#include "engine/LateRules.h"
#include "engine/MoodRules.h"
#include "engine/PhraseRules.h"
#include "engine/QuestionRules.h"
#include "engine/SentenceRuleBlocks.h"
#include "engine/SentenceRules.h"
#include "engine/TellMeRules.h"
#include "engine/TimeAndNameRules.h"
#include "engine/TopicRules.h"
#include "engine/WantsRules.h"

namespace zax {
namespace {

constexpr std::size_t kLongestReply = 310;
constexpr std::string_view kConfused = "@@AHHHHH!  I'M VERY CONFUSED.@TALK IN PLAIN ENGLISH";
constexpr std::string_view kTooShort = "@@THAT'S NICE.";

// ---- The steps of one sentence that are the pipeline's own ----

// a. Answers to the topic keys that the last question or remark left.
Next answerTopicKeys(Press& p) {
  ConversationState& state = p.state;
  if (!state.remarkTopic.empty()) {
    p.reply = "@@" + answerRemarkTopic(state);
    state.remarkTopic.clear();
    p.fired("topic", "remark");
  }
  if (p.holds("YES") && !state.yesNoTopic.empty()) {
    p.reply = "@@" + answerYesTopic(state);
    state.yesNoTopic.clear();
    p.fired("topic", "yes");
  }
  if (p.holds("NO") && !state.yesNoTopic.empty()) {
    p.reply = "@@" + answerNoTopic(state);
    state.yesNoTopic.clear();
    p.fired("topic", "no");
  }
  return Next::goOn;
}

// c. The answer to a pending yes/no question.
Next answerQuestion(Press& p) {
  const long code = p.state.number(Slot::pendingQuestion);
  if (code <= 0) return Next::goOn;
  answerPendingQuestion(p.state, p.sentence, p.clock);
  if (!p.state.text(Slot::followUpReply).empty()) p.fired("question", static_cast<int>(code));
  p.append(p.state.text(Slot::followUpReply));
  if (p.state.text(Slot::pendingQuestion) == "-1") p.state.set(Slot::pendingQuestion, "0");
  return Next::goOn;
}

void takeFavouriteTopic(Press& p) {
  const std::string& favourite = p.state.text(Slot::favouriteTopic);
  if (!favourite.empty()) p.work.topic = favourite;
}

// e. and f. The sentence rules, and their request for a new topic.
Next sentenceRules(Press& p) {
  applySentenceRules(p);
  p.append(p.state.text(Slot::passReply));
  takeFavouriteTopic(p);
  if (p.state.text(Slot::passReply) == kHandOverMarker) {
    makeInitiativeRemark(p);
    p.reply = p.state.text(Slot::passReply);
    return Next::toLookup;
  }
  p.state.set(Slot::passReply, "");
  return Next::goOn;
}

// i. The question rules, and inside them the commands, the phrases and the
// greetings.
Next questionGroup(Press& p) {
  questionRules(p);
  if (p.programEnds) return Next::goOn;
  answerCommandOrQuestion(p);
  takeFavouriteTopic(p);
  if (p.state.text(Slot::commandReply).size() > 3) {
    p.append(p.state.text(Slot::commandReply));
    p.state.set(Slot::commandReply, "");
    return Next::toLookup;
  }
  applyPhraseRules(p);
  p.append(p.state.phraseReply);
  p.state.phraseReply.clear();
  greetingRules(p);
  return Next::goOn;
}

template <void (*Rules)(Press&)>
Next then(Press& p) {
  Rules(p);
  return Next::goOn;
}

// When a group runs; the condition is tested once, as the group starts.
enum class Guard {
  always,
  nothingSaid,  // R reads "@", "" or "@ "
  shortReply,   // R has fewer than 3 characters
};

struct SentenceStep {
  std::string_view name;
  Next (*run)(Press&);
  Guard guard;
};

// The steps for one sentence, in their order. "toLookup" skips the rest of
// the list; the knowledge lookup always ends the sentence.
constexpr SentenceStep kSentenceSteps[] = {
    {"topic answers", answerTopicKeys, Guard::always},              // a
    {"swearing", then<swearingCheck>, Guard::always},               // b
    {"pending question", answerQuestion, Guard::always},            // c
    {"apology", then<apologyRule>, Guard::always},                  // d
    {"date", then<dateRule>, Guard::always},                        //
    {"sentence rules", sentenceRules, Guard::always},               // e, f
    {"tell me", tellMeRules, Guard::always},                        // g
    {"small talk", then<smallTalkRules>, Guard::always},            // h
    {"you", then<youRules>, Guard::always},                         //
    {"feelings", then<feelingsRules>, Guard::always},               //
    {"going out", then<goingOutRule>, Guard::always},               //
    {"wants", then<wantsRules>, Guard::nothingSaid},                //
    {"time and name", then<timeAndNameRules>, Guard::nothingSaid},  //
    {"questions", questionGroup, Guard::nothingSaid},               // i
    {"late", then<lateRules>, Guard::always},                       // j
    {"fall-back", then<fallBackRules>, Guard::nothingSaid},         //
    {"short reply", then<shortReplyRules>, Guard::shortReply},      //
    {"second short reply", then<secondShortReplyRules>, Guard::shortReply},
};

bool guardHolds(Guard guard, const Press& p) {
  switch (guard) {
    case Guard::always: return true;
    case Guard::nothingSaid: return p.nothingSaid();
    case Guard::shortReply: return p.reply.size() < 3;
  }
  return false;
}

// Runs every step on the press's sentence; false when the program ends.
bool runSentence(Press& p) {
  for (const SentenceStep& step : kSentenceSteps) {
    if (!guardHolds(step.guard, p)) continue;
    const Next next = step.run(p);
    if (p.programEnds) return false;
    if (next == Next::toLookup) break;
  }
  // k. The knowledge lookup may replace the sentence's reply.
  p.reply = p.knowledge.lookUp(p, std::move(p.reply));
  return !p.programEnds;
}

WorkingValues loadWorkingValues(const ConversationState& state) {
  WorkingValues work;
  loadMoodCounters(state, work);
  work.gender = state.text(Slot::gender);
  work.topic = state.text(Slot::favouriteTopic);
  work.topicAtStart = work.topic;
  return work;
}

void writeBack(const WorkingValues& work, ConversationState& state) {
  storeMoodCounters(work, state);
  state.set(Slot::gender, work.gender);
  state.set(Slot::favouriteTopic, work.topic);
}

// When the conversation stayed on the same topic for the whole press, the
// persona sometimes nags to change it.
void nagAboutTopic(Press& p, std::string& reply) {
  const std::string& topic = p.work.topic;
  if (topic.empty() || topic != p.work.topicAtStart) return;
  const int k = drawWhole(p.random, 14);
  if (k == 3) {
    if (drawWhole(p.random, 2) == 0) {
      reply += "@I DON'T REALLY WANT TO TALK ABOUT THIS@I WANT TO TALK ABOUT " + topic;
    } else {
      reply += "@PLEASE, LET'S CHANGE THE SUBJECT@AGAIN, LET'S TALK ABOUT " + topic;
    }
  } else if (k == 8) {
    reply += "@IT'S BORING TALKING ABOUT THIS.";
    reply += "@I WANT TO TALK ABOUT " + topic;
  }
}

}  // namespace

Engine::Engine(ConversationState& state, EngineHost& host, ChatModel& chat, Random& random,
               const Clock& clock, EngineConfig config)
    : state_(state),
      host_(host),
      chat_(chat),
      random_(random),
      clock_(clock),
      config_(std::move(config)) {}

Outcome Engine::pressOk(std::string_view input, std::string_view userName) {
  if (input.size() < 2) return {std::string(kTalkToMe), "", false, ""};
  Outcome outcome = replyToInput(input, userName);
  if (outcome.programEnds) return outcome;
  startTalking(state_, outcome.display.size());
  return outcome;
}

void startTalking(ConversationState& state, std::size_t displayLength) {
  // A long reply talks longer: talkTicks counts up to its end from lower down.
  const long n = static_cast<long>(displayLength / 6) + 1;
  if (n > 6) state.talkTicks -= static_cast<int>(n - 6);
  state.isTalking = true;
}

Outcome Engine::replyToInput(std::string_view input, std::string_view userName) {
  random_.reseed();
  Press p{state_, host_, chat_, random_, clock_, config_, knowledge_, trace_};
  p.work = loadWorkingValues(state_);
  p.userName = std::string(userName);
  p.line = upperTrim(input);
  knowledge_.startLine(p.line);

  // Each sentence's work depends on the sentence alone: the cut remembers
  // where the next marks lie, and the replies so far are only appended to.
  std::string done;  // the reply of the sentences already done
  SentenceCutter cutter(p.line);
  for (bool first = true;; first = false) {
    p.sentence = cutter.next();
    p.reply = first ? "@" : "";
    if (trace_) trace_->beginSentence(p.sentence);

    if (!runSentence(p)) return {"", "", true, p.endMessage};

    done += p.reply;
    if (cutter.rest().size() <= 2) break;  // a rest of one or two characters is dropped
  }

  return renderReply(finishReply(p, std::move(done)));
}

std::string finishReply(Press& p, std::string reply) {
  if (isNothingSaid(reply)) {
    p.state.changeSubjectRequested = true;
    makeInitiativeRemark(p);
    reply = p.state.text(Slot::passReply);
  }
  writeBack(p.work, p.state);
  if (reply.size() > kLongestReply) reply = kConfused;
  nagAboutTopic(p, reply);
  if (reply.size() < 4) reply = kTooShort;
  return reply;
}

namespace {

// Blanks off both ends of `text`, in place.
void trimInPlace(std::string& text) {
  const std::string_view kept = trimView(text);
  if (kept.empty()) {
    text.clear();
    return;
  }
  const auto start = static_cast<std::size_t>(kept.data() - text.data());
  text.erase(start + kept.size());
  text.erase(0, start);
}

}  // namespace

Outcome renderReply(std::string_view reply) {
  Outcome outcome;
  if (reply.size() < 2) return outcome;
  outcome.display.reserve(reply.size());
  outcome.spoken.reserve(reply.size());
  // The first two characters are markers; the rest shows in upper case.
  for (std::size_t i = 2; i < reply.size(); ++i) {
    const char c = upperChar(reply[i]);
    if (c != '@') {
      outcome.display += c;
      outcome.spoken += c;
      continue;
    }
    outcome.display += '\r';
    trimInPlace(outcome.spoken);
    const char before = reply[i - 1];
    if (before != '.' && before != '?' && before != '!') outcome.spoken += ',';
  }
  return outcome;
}

}  // namespace zax
