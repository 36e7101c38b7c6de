#pragma once
// The shell that starts the user's programs.

#include <memory>

#include "platform/Shell.h"

namespace zax {

/// The desktop's way of starting programs on this system.
std::unique_ptr<Shell> makeProgramShell();

}  // namespace zax
