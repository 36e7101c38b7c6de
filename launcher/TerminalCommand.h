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

/// The program a terminal is handed before the command: it starts the
/// command's program with the command's arguments, and nothing else.
inline constexpr std::string_view kCommandStarter = "env";

/// The command line that runs `command` in a terminal window: Debian's
/// x-terminal-emulator first, then the terminal that $TERMINAL
/// (`terminalVariable`) names, then the first of a few well-known terminals
/// that `find` finds. A terminal is known by the file its path leads to
/// (x-terminal-emulator is a link to the one the desktop chose); one we do
/// not know takes -e. The command follows as kCommandStarter, then the
/// command's words, each an argument of its own, so that no terminal hands
/// them to a shell or reads them as its own options. Nothing when no
/// terminal is installed.
std::optional<std::vector<std::string>> commandInTerminal(const std::vector<std::string>& command,
                                                          std::string_view terminalVariable,
                                                          const ProgramFinder& find);

}  // namespace zax
