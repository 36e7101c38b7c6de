#pragma once
// The shell that starts the user's programs.

#include <memory>

#include "engine/EngineHost.h"
#include "platform/Shell.h"

namespace zax {

/// The desktop's way of starting programs on this system.
std::unique_ptr<Shell> makeProgramShell();

/// What the persona hears of a program's start.
ProgramOpen programOpenOf(OpenResult result);

}  // namespace zax
