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

/// What opening one file comes to: the command line to start and the folder
/// to start it in, the file to show inside the program, or why nothing is
/// started.
struct OpenPlan {
  std::vector<std::string> arguments;  ///< the program first; empty when refused or shown inside
  std::string folder;                  ///< "" keeps ours
  std::string shownInside;             ///< the file's path when the program shows it itself
  std::string refusal;                 ///< why nothing is started; "" when it can be
  bool needsTerminal = false;          ///< refused: it runs in a terminal, and none is installed

  bool refused() const { return !refusal.empty(); }
};

/// How LinuxShell opens `file` (UTF-8; a relative one lies in `directory`,
/// UTF-8). A program, and a desktop entry without Path=, starts in the
/// user's home folder, as the desktop starts them; a file that goes to
/// xdg-open, in `directory`. `showsInside(path)` tells the files the program
/// shows itself. An
/// address goes to xdg-open only when its scheme starts with a letter; a
/// name that begins with "-" is refused, so nothing reaches xdg-open or a
/// program as an option. A desktop entry with Terminal=true runs in the
/// desktop's terminal program (found on $PATH, or named by $TERMINAL).
OpenPlan planOpen(const std::string& file, const std::string& directory,
                  const std::function<bool(const std::string& path)>& showsInside = {});

class LinuxShell final : public Shell {
 public:
  /// As planOpen() plans it. The window style is left to the desktop.
  bool open(const std::string& file, const std::string& directory, ShowStyle style) override;
  OpenResult openWithResult(const std::string& file, const std::string& directory,
                            ShowStyle style) override;
  OpenOutcome openProgram(const std::string& file, const std::string& directory,
                          ShowStyle style) override;

  /// Files whose names end in `extension` (".hlp"; any case) go to `opener`
  /// instead of the desktop's programs: the program shows them itself.
  void setOpener(const std::string& extension, FileOpener opener);

 private:
  const FileOpener* openerFor(const std::string& path) const;

  std::vector<std::pair<std::string, FileOpener>> openers_;  // extension in upper case
};

}  // namespace zax
