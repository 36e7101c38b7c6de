#pragma once
// What the rules need from the program around the engine: boxes, program
// starts, the names shown in the chat window, and the menu ticks.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Dialogs.h"

namespace zax {

/// The host's modal boxes (message box, input box) are its Dialogs.
class EngineHost : public Dialogs {
 public:
  /// Starts a program: `file` opened in the working `directory`, maximised.
  /// The result is not looked at.
  virtual void openProgram(const std::string& file, const std::string& directory) = 0;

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

/// A host that keeps its names and ticks in plain fields; the front ends
/// derive from it and the tests use it to record what the rules asked for.
class BasicEngineHost : public EngineHost {
 public:
  Answer messageBox(std::string_view text, std::string_view, Buttons, Icon) override {
    messages.emplace_back(text);
    return answer;
  }
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view,
                                      std::string_view) override {
    prompts.emplace_back(prompt);
    return inputAnswer;
  }
  std::string openFile(std::string_view) override { return fileToOpen; }
  void beep() override { ++beeps; }
  void openProgram(const std::string& file, const std::string& directory) override {
    openedPrograms.push_back({file, directory});
  }
  std::string computerName() const override { return computer; }
  std::string personName() const override { return person; }
  void setPersonName(const std::string& name) override { person = name; }
  bool automaticLearning() const override { return learning; }
  bool knowledgeFiles() const override { return knowledge; }
  bool programExecuting() const override { return programs; }

  struct OpenedProgram {
    std::string file;
    std::string directory;
  };
  std::string computer = "OMNI ZAX";
  std::string person;
  bool learning = true;
  bool knowledge = true;
  bool programs = true;
  std::optional<std::string> inputAnswer;  ///< nothing: the box is cancelled
  Answer answer = Answer::ok;               ///< the button every message box gets
  std::string fileToOpen;
  int beeps = 0;
  std::vector<std::string> messages;
  std::vector<std::string> prompts;
  std::vector<OpenedProgram> openedPrograms;
};

}  // namespace zax
