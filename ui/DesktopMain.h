#pragma once
// The desktop program's start: one copy at a time, then the main menu.

#include <functional>
#include <string>

#include "app/Options.h"
#include "engine/ReplyPipeline.h"
#include "ui/DesktopSession.h"

namespace zax {

/// Whether a display is there to show windows on.
bool displayAvailable();

/// The services of the desktop program on this system: the Qt boxes, the
/// hand-off of spoken texts (the session bus or the clipboard), the
/// desktop's shell, the clock, and random numbers (fixed by --seed). Made
/// once the QApplication is.
DesktopServices makeDesktopServices(const Options& options, EngineConfig config);

/// Shows why the program cannot start (a refused data folder) in a message
/// box, and returns once the user has closed it.
void showStartRefusal(int& argc, char** argv, const std::string& message);

/// Runs the program in windows until it ends; its exit status. The working
/// folder is entered already; `config` names it and the asset folders.
/// `beforeStart`, when given, sees the session just before its start-up
/// (the start-up benchmark watches the main menu's first paint there).
int runDesktop(int& argc, char** argv, const Options& options, EngineConfig config,
               const std::function<void(DesktopSession&)>& beforeStart = {});

}  // namespace zax
