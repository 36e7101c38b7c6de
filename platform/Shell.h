#pragma once
// Opening a file or starting a program, as the desktop does it.

#include <string>

#include "base/WindowStyle.h"

namespace zax {

/// What became of an open().
enum class OpenResult {
  opened,
  failed,
  noTerminal,  ///< a program that runs in a terminal, and no terminal program is installed
};

/// What became of an open(), and the program it started.
struct OpenOutcome {
  OpenResult result = OpenResult::failed;
  int process = 0;  ///< the process started; 0 when none was (or the file was shown inside)
};

class Shell {
 public:
  virtual ~Shell() = default;
  /// Opens `file` with `directory` as its working folder (both Windows-1252
  /// text, as the data files hold them). Returns whether the start
  /// succeeded; a failure is also reported on standard error.
  virtual bool open(const std::string& file, const std::string& directory, ShowStyle style) = 0;
  /// open(), telling why nothing started where the user can do something
  /// about it.
  virtual OpenResult openWithResult(const std::string& file, const std::string& directory,
                                    ShowStyle style) {
    return open(file, directory, style) ? OpenResult::opened : OpenResult::failed;
  }
  /// openWithResult(), and the process it started, so that its windows can
  /// be told from other programs' later.
  virtual OpenOutcome openProgram(const std::string& file, const std::string& directory,
                                  ShowStyle style) {
    return {openWithResult(file, directory, style), 0};
  }
};

}  // namespace zax
