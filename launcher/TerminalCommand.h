// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Programs that run in a terminal (Terminal=true in their desktop entry)
// start inside the desktop's terminal program.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zax {

/// Finds an installed program by name: its path, or nothing.
using ProgramFinder = std::function<std::optional<std::string>(std::string_view name)>;

/// The command line that runs `command` in a terminal window: Debian's
/// x-terminal-emulator with -e first, then the terminal that $TERMINAL
/// (`terminalVariable`) names, then the first of a few well-known terminals
/// that `find` finds. The command's arguments stay arguments of their own
/// after the terminal's option: no shell reads them. Nothing when no
/// terminal is installed.
std::optional<std::vector<std::string>> commandInTerminal(const std::vector<std::string>& command,
                                                          std::string_view terminalVariable,
                                                          const ProgramFinder& find);

}  // namespace zax
