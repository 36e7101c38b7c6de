#pragma once
// Opening files the way a Linux desktop does: a desktop entry runs its
// command line, an executable runs, anything else goes to xdg-open.

#include <functional>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace zax {

/// Shows a file inside the program (UTF-8 path); whether it was shown.
using FileOpener = std::function<bool(const std::string& path)>;

class LinuxShell final : public Shell {
 public:
  /// A relative `file` lies in `directory`. The window style is left to
  /// the desktop.
  bool open(const std::string& file, const std::string& directory, ShowStyle style) override;

  /// Files whose names end in `extension` (".hlp"; any case) go to `opener`
  /// instead of the desktop's programs: the program shows them itself.
  void setOpener(const std::string& extension, FileOpener opener);

 private:
  const FileOpener* openerFor(const std::string& path) const;

  std::vector<std::pair<std::string, FileOpener>> openers_;  // extension in upper case
};

}  // namespace zax
