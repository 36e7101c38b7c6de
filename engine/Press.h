#pragma once
// One OK press in progress: what every rule group is handed. The rules read
// and change the working copies here, never the counter slots directly; the
// pipeline writes them back once at the end of the press.

#include <string>
#include <string_view>

#include "base/DataFiles.h"
#include "base/Keywords.h"
#include "engine/ChatModel.h"
#include "engine/Clock.h"
#include "engine/ConversationState.h"
#include "engine/EngineHost.h"
#include "engine/MoodCounters.h"
#include "engine/Random.h"
#include "engine/Trace.h"

namespace zax {

class KnowledgeLookup;

/// What a rule group asks the pipeline to do next.
enum class Next { goOn, toLookup };

/// Settings of the engine that the front end chooses.
struct EngineConfig {
  DataFolders folders;
  /// The persona's home page, named by the replies about the web.
  std::string homePageAddress;
};

/// Working copies of the counters, gender and topic for one press.
struct WorkingValues : MoodCounters {
  std::string gender;
  std::string topic;         ///< the working topic
  std::string topicAtStart;  ///< favouriteTopic when the press began
  int outbursts = 0;         ///< angry outbursts in this press
};

/// Everything one press works with. Rule groups take a Press and change its
/// reply, working values and the shared state.
struct Press {
  ConversationState& state;
  EngineHost& host;
  ChatModel& chat;  ///< the chat's names and switches
  Random& random;
  const Clock& clock;
  const EngineConfig& config;
  KnowledgeLookup& knowledge;
  Trace* trace = nullptr;  ///< where fired rules are recorded, if anywhere

  WorkingValues work;
  std::string userName;  ///< the user's name; two rules replace it for the rest of the press
  std::string line;      ///< the whole line, upper-cased and trimmed
  IndexedText sentence;  ///< S, the sentence being handled
  std::string reply;     ///< R, its reply buffer

  bool programEnds = false;
  std::string endMessage;

  /// S holds keyword.
  bool holds(std::string_view keyword) const { return sentence.holds(keyword); }
  /// Appends a segment (it starts with "@") to R.
  void append(std::string_view segment) { reply += segment; }
  /// R says nothing yet ("@", "" or "@ ").
  bool nothingSaid() const { return isNothingSaid(reply); }

  /// A mood limit: shows `message` and ends the program at once, without
  /// saving and without writing back this press. No later rule runs.
  void endProgram(std::string message) {
    programEnds = true;
    endMessage = std::move(message);
  }

  /// Records a fired rule in the trace.
  void fired(std::string_view pass, int number) const {
    if (trace) trace->fired(pass, number);
  }
  void fired(std::string_view pass, std::string_view name) const {
    if (trace) trace->fired(pass, name);
  }
};

}  // namespace zax
