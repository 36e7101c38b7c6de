#pragma once
// Opening a file or starting a program, as the desktop does it.

#include <string>

namespace zax {

/// How a started program's window is shown.
enum class ShowStyle { normal, maximised, minimisedNoFocus };

class Shell {
 public:
  virtual ~Shell() = default;
  /// Opens `file` with `directory` as its working folder (both Windows-1252
  /// text, as the data files hold them). Returns whether the start
  /// succeeded; a failure is also reported on standard error.
  virtual bool open(const std::string& file, const std::string& directory, ShowStyle style) = 0;
};

}  // namespace zax
