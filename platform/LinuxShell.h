#pragma once
// Opening files the way a Linux desktop does: a desktop entry runs its
// command line, an executable runs, anything else goes to xdg-open.

#include "platform/Shell.h"

namespace zax {

class LinuxShell final : public Shell {
 public:
  /// A relative `file` lies in `directory`. The window style is left to
  /// the desktop.
  bool open(const std::string& file, const std::string& directory, ShowStyle style) override;
};

}  // namespace zax
