#pragma once
// The chat window's names in the console: the labels are the console host's
// names, so the engine's rules and the person operations see the same ones.

#include <string>

#include "app/ConsoleHost.h"
#include "persons/PersonContext.h"

namespace zax {

class ConsoleChatNames final : public ChatNames {
 public:
  explicit ConsoleChatNames(ConsoleHost& host) : host_(host) {}

  std::string computerName() const override { return host_.computerName(); }
  void setComputerName(const std::string& name) override { host_.setComputerName(name); }
  std::string personName() const override { return host_.personName(); }
  void setPersonName(const std::string& name) override { host_.setPersonName(name); }
  std::string nameUnderInput() const override { return host_.nameUnderInput(); }
  void setNameUnderInput(const std::string& name) override { host_.setNameUnderInput(name); }
  std::string saveCaption() const override { return saveCaption_; }
  void setSaveCaption(const std::string& caption) override { saveCaption_ = caption; }

 private:
  ConsoleHost& host_;
  std::string saveCaption_;
};

}  // namespace zax
