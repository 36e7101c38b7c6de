#pragma once
// A conversation in the terminal: the same engine, person, knowledge and
// program features as the chat window.

#include <memory>
#include <string>
#include <string_view>

#include "app/ConsoleHost.h"
#include "app/ConsoleIo.h"
#include "app/ExitStatus.h"
#include "app/Options.h"
#include "engine/ChatModel.h"
#include "engine/Clock.h"
#include "engine/ConversationState.h"
#include "engine/Random.h"
#include "engine/ReplyPipeline.h"
#include "engine/Trace.h"
#include "persons/PersonContext.h"
#include "platform/Shell.h"
#include "platform/Speech.h"

namespace zax {

class ConsoleSession {
 public:
  ConsoleSession(const Options& options, ConsoleIo& io, EngineConfig config,
                 std::unique_ptr<Random> random, std::unique_ptr<Clock> clock,
                 std::unique_ptr<Shell> shell);

  /// Starts the person and talks until the end of input; the exit status.
  int run();
  /// The start of run(): the main menu's reset, the person, the greeting.
  /// False when no person was started.
  bool start();
  /// Handles one typed line: a menu command, or an OK press whose reply is
  /// printed. False when the program ends.
  bool handleLine(const std::string& line);

  // What the menu commands work on.
  ConsoleIo& io() { return io_; }
  ConsoleHost& host() { return host_; }
  ChatModel& chat() { return chat_; }
  Engine& engine() { return engine_; }
  ConversationState& state() { return state_; }
  const Options& options() const { return options_; }
  /// The line typed before the current command (what /teach teaches for).
  const std::string& previousInput() const { return previousInput_; }
  /// What the person operations work on: the working folder, the state, the
  /// chat's names and the console's boxes.
  PersonContext personContext();
  /// What the chat window does when it opens afresh for a loaded person:
  /// its own settings as new, and the file name following the person.
  void reopenChat();
  /// Shows a reply text as the chat display would.
  void showDisplay(std::string_view text) { io_.print(text); }
  /// Asks the command loop to end with `status` after the current command.
  void finish(int status) { finishStatus_ = status; }

 private:
  bool startPerson();
  void printTrace();

  Options options_;
  ConsoleIo& io_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Shell> shell_;
  SilentSpeech speech_;  // the console speaks nothing
  ConversationState state_;
  ConsoleHost host_;
  ChatModel chat_;
  Engine engine_;
  Trace trace_;
  std::string previousInput_;
  std::optional<int> finishStatus_;
};

}  // namespace zax
