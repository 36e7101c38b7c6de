#pragma once
// The engine's host and the program's boxes in a terminal: message boxes are
// "*** " lines, input boxes and questions read the next line.

#include <array>
#include <string>

#include "app/ConsoleIo.h"
#include "engine/Dialogs.h"
#include "engine/EngineHost.h"
#include "platform/Shell.h"

namespace zax {

class ConsoleHost final : public EngineHost {
 public:
  /// The chat window's menu ticks, all ticked at the start.
  enum class Tick { automaticLearning, knowledgeFiles, programExecuting };

  ConsoleHost(ConsoleIo& io, Shell& shell) : io_(io), shell_(shell) {}

  ProgramOpen openProgram(const std::string& file, const std::string& directory) override;
  std::string computerName() const override { return computerName_; }
  void setComputerName(const std::string& name) { computerName_ = name; }
  std::string personName() const override { return personName_; }
  void setPersonName(const std::string& name) override { personName_ = name; }
  /// The name under the input box (Label3); the user's name when Label2 is empty.
  const std::string& nameUnderInput() const { return nameUnderInput_; }
  void setNameUnderInput(const std::string& name) { nameUnderInput_ = name; }

  bool automaticLearning() const override { return ticked(Tick::automaticLearning); }
  bool knowledgeFiles() const override { return ticked(Tick::knowledgeFiles); }
  bool programExecuting() const override { return ticked(Tick::programExecuting); }
  bool ticked(Tick tick) const { return ticks_[static_cast<std::size_t>(tick)]; }
  void setTick(Tick tick, bool on) { ticks_[static_cast<std::size_t>(tick)] = on; }

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override;
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::string openFile(std::string_view filter) override;
  void beep() override {}

 private:
  ConsoleIo& io_;
  Shell& shell_;
  std::string computerName_{kDefaultComputerName};
  std::string personName_;
  std::string nameUnderInput_;
  std::array<bool, 3> ticks_{true, true, true};
};

}  // namespace zax
