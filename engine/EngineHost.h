#pragma once
// What the rules need from the program around the engine: boxes, program
// starts, the names shown in the chat window, and the menu ticks.

#include <string>
#include <string_view>

#include "engine/Dialogs.h"

namespace zax {

/// The persona's name in a newly opened chat window.
inline constexpr std::string_view kDefaultComputerName = "OMNI ZAX";

/// What a program start came to, as far as the persona tells it.
enum class ProgramOpen {
  attempted,   ///< started, or tried: the persona announces it either way
  noTerminal,  ///< not started: it runs in a terminal, and there is none
};

/// The host's modal boxes (message box, input box) are its Dialogs.
class EngineHost : public Dialogs {
 public:
  /// Starts a program: `file` opened in the working `directory`, maximised.
  /// Whether it started is not looked at, except for a program that cannot
  /// run for want of a terminal.
  virtual ProgramOpen openProgram(const std::string& file, const std::string& directory) = 0;

  /// The persona's name as the chat window shows it (Label1).
  virtual std::string computerName() const = 0;
  /// The person's name as the chat window shows it (Label2).
  virtual std::string personName() const = 0;
  /// Shows a new person's name in the chat window (Label2).
  virtual void setPersonName(const std::string& name) = 0;

  /// Tick of "Use Automatic Learning".
  virtual bool automaticLearning() const = 0;
  /// Tick of "Use Knowledge Files".
  virtual bool knowledgeFiles() const = 0;
  /// Tick of "Allow Program Executing".
  virtual bool programExecuting() const = 0;
};

}  // namespace zax
