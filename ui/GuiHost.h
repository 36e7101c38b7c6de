#pragma once
// The engine's host in the windows: boxes through the program's dialogs,
// programs through the shell, and the names and menu ticks of the chat
// window in front.

#include <QPointer>

#include "engine/EngineHost.h"
#include "platform/Shell.h"

namespace zax {

class ChatWindow;

class GuiHost final : public EngineHost {
 public:
  GuiHost(Dialogs& dialogs, Shell& shell) : dialogs_(dialogs), shell_(shell) {}

  /// The chat window whose names and ticks the rules read.
  void setChatWindow(ChatWindow* chat);

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override {
    return dialogs_.messageBox(text, title, buttons, icon);
  }
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override {
    return dialogs_.inputBox(prompt, title, defaultText);
  }
  std::string openFile(std::string_view filter) override { return dialogs_.openFile(filter); }
  void beep() override { dialogs_.beep(); }

  ProgramOpen openProgram(const std::string& file, const std::string& directory) override;
  std::string computerName() const override;
  std::string personName() const override;
  void setPersonName(const std::string& name) override;
  bool automaticLearning() const override;
  bool knowledgeFiles() const override;
  bool programExecuting() const override;

 private:
  Dialogs& dialogs_;
  Shell& shell_;
  QPointer<ChatWindow> chat_;
};

}  // namespace zax
