#pragma once
// What the rules need from the program around the engine: boxes, program
// starts, and word of a data file that could not be written. (The chat's
// names and switches are a ChatModel.)

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Dialogs.h"

namespace zax {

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

  /// `file` could not be written (`error` says why), so what was to be kept
  /// in it, a learned fact, is lost. The persona's reply stays as it is; the
  /// host tells the user, once for each file in a run.
  virtual void fileNotWritten(const std::filesystem::path& file, const std::error_code& error) = 0;
};

}  // namespace zax
