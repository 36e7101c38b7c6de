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
};

}  // namespace zax
