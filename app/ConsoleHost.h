#pragma once
// The engine's host and the program's boxes in a terminal: message boxes are
// "*** " lines, input boxes and questions read the next line.

#include <string>

#include "app/ConsoleIo.h"
#include "app/UnwrittenFiles.h"
#include "base/Dialogs.h"
#include "engine/EngineHost.h"
#include "platform/Shell.h"

namespace zax {

class ConsoleHost final : public EngineHost {
 public:
  ConsoleHost(ConsoleIo& io, Shell& shell) : io_(io), shell_(shell) {}

  ProgramOpen openProgram(const std::string& file, const std::string& directory) override;
  /// Told on standard error, once per file.
  void fileNotWritten(const std::filesystem::path& file, const std::error_code& error) override;

  Answer messageBox(std::string_view text, std::string_view title, Buttons buttons,
                    Icon icon) override;
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  std::string openFile(std::string_view filter, std::string_view title) override;
  void beep() override {}

 private:
  ConsoleIo& io_;
  Shell& shell_;
  UnwrittenFileNotices unwritten_;
};

}  // namespace zax
