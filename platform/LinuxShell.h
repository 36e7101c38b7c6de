#pragma once
// Opening files the way a Linux desktop does: a desktop entry runs its
// command line, an executable runs, anything else goes to xdg-open.

#include <string>
#include <vector>

#include "platform/Shell.h"

namespace zax {

/// What opening one file comes to: the command line to start and the folder
/// to start it in, or why nothing is started.
struct OpenPlan {
  std::vector<std::string> arguments;  ///< the program first; empty when refused
  std::string folder;                  ///< "" keeps ours
  std::string refusal;                 ///< why nothing is started; "" when it can be

  bool refused() const { return !refusal.empty(); }
};

/// How LinuxShell opens `file` (UTF-8) with `directory` (UTF-8) as its
/// folder. An address goes to the opener only when its scheme starts with a
/// letter; a name that begins with "-" is refused, so nothing reaches the
/// opener or a program as an option.
OpenPlan planOpen(const std::string& file, const std::string& directory);

class LinuxShell final : public Shell {
 public:
  /// A relative `file` lies in `directory`. The window style is left to
  /// the desktop.
  bool open(const std::string& file, const std::string& directory, ShowStyle style) override;
};

}  // namespace zax
