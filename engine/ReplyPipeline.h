#pragma once
// The reply pipeline: one OK press turns the typed line into the persona's
// answer, sentence by sentence, through the rule passes in their fixed order.

#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/ConversationState.h"
#include "engine/EngineHost.h"
#include "engine/KnowledgeLookup.h"
#include "engine/Press.h"
#include "engine/Random.h"
#include "engine/Trace.h"

namespace zax {

/// What one OK press gives the front end.
struct Outcome {
  std::string display;       ///< the reply display's text; a line break is "\r"
  std::string spoken;        ///< the text to speak, "" when nothing is spoken
  bool programEnds = false;  ///< a mood limit: show endMessage, end without saving
  std::string endMessage;
};

/// The text shown for input shorter than 2 characters.
inline constexpr std::string_view kTalkToMe = "TALK TO ME DON'T BE SHY.";

/// The most characters one press takes in: what the chat window's input box
/// holds, and what the console keeps of a longer typed line.
inline constexpr std::size_t kLongestTypedLine = 32767;

class Engine {
 public:
  Engine(ConversationState& state, EngineHost& host, ChatModel& chat, Random& random,
         const Clock& clock, EngineConfig config);

  /// The OK press: input of fewer than 2 characters gets kTalkToMe; anything
  /// else runs replyToInput and sets the talking time (isTalking, talkTicks).
  /// `input` is the input box's untrimmed text in Windows-1252.
  Outcome pressOk(std::string_view input, std::string_view userName);

  /// The pipeline itself for one typed line.
  Outcome replyToInput(std::string_view input, std::string_view userName);

  /// Where fired rules are recorded (nullptr: nowhere).
  void setTrace(Trace* trace) { trace_ = trace; }

  ConversationState& state() { return state_; }
  const EngineConfig& config() const { return config_; }

 private:
  ConversationState& state_;
  EngineHost& host_;
  ChatModel& chat_;
  Random& random_;
  const Clock& clock_;
  EngineConfig config_;
  KnowledgeLookup knowledge_;
  Trace* trace_ = nullptr;
};

/// Sets the talking flags for a reply of displayLength characters (line
/// breaks included): from 36 characters on, every 6 lower talkTicks by one.
void startTalking(ConversationState& state, std::size_t displayLength);

/// What follows the last sentence: the initiative remark when nothing was
/// said, the write-back of the working values, the confusion text for a reply
/// over 310 characters, the topic nag, and "THAT'S NICE." for one under 4.
std::string finishReply(Press& press, std::string reply);

/// The display text and spoken text of a finished reply R (with its two
/// leading markers): every "@" after them is a line break on screen and a
/// comma joint in speech, unless the segment before it ends in . ? or !.
Outcome renderReply(std::string_view reply);

}  // namespace zax
