#pragma once
// The engine's host and the program's boxes in a terminal: message boxes are
// "*** " lines, input boxes and questions read the next line.

#include <string>

#include "app/ConsoleIo.h"
#include "engine/Dialogs.h"
#include "engine/EngineHost.h"
#include "platform/Shell.h"

namespace zax {

class ConsoleHost final : public EngineHost {
 public:
  ConsoleHost(ConsoleIo& io, Shell& shell) : io_(io), shell_(shell) {}

  void openProgram(const std::string& file, const std::string& directory) override;
  std::string computerName() const override { return computerName_; }
  std::string personName() const override { return personName_; }
  void setPersonName(const std::string& name) override { personName_ = name; }
  bool automaticLearning() const override { return automaticLearning_; }
  bool knowledgeFiles() const override { return knowledgeFiles_; }
  bool programExecuting() const override { return programExecuting_; }

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override;
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::string openFile(std::string_view filter) override;
  void beep() override {}

  /// The name under the input box (Label3); the user's name when Label2 is empty.
  std::string nameUnderInput;
  std::string computerName_ = "OMNI ZAX";
  std::string personName_;
  bool automaticLearning_ = true;
  bool knowledgeFiles_ = true;
  bool programExecuting_ = true;

 private:
  ConsoleIo& io_;
  Shell& shell_;
};

}  // namespace zax
