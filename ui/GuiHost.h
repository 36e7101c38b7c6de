#pragma once
// The engine's host in the windows: boxes through the program's dialogs,
// programs through the shell, a file that could not be written on standard
// error (as the console tells it).

#include <functional>

#include "app/UnwrittenFiles.h"
#include "engine/EngineHost.h"
#include "platform/Shell.h"

namespace zax {

class GuiHost final : public EngineHost {
 public:
  GuiHost(Dialogs& dialogs, Shell& shell) : dialogs_(dialogs), shell_(shell) {}

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override {
    return dialogs_.messageBox(text, title, buttons, icon);
  }
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override {
    return dialogs_.inputBox(prompt, title, defaultText);
  }
  std::string openFile(std::string_view filter, std::string_view title) override {
    return dialogs_.openFile(filter, title);
  }
  void beep() override { dialogs_.beep(); }

  ProgramOpen openProgram(const std::string& file, const std::string& directory) override;
  /// `started` is called each time a program has been started (or tried).
  void whenProgramStarted(std::function<void()> started) { programStarted_ = std::move(started); }
  /// Told on standard error, once per file.
  void fileNotWritten(const std::filesystem::path& file, const std::error_code& error) override;

 private:
  Dialogs& dialogs_;
  Shell& shell_;
  UnwrittenFileNotices unwritten_;
  std::function<void()> programStarted_;
};

}  // namespace zax
