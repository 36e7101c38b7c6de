// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/TerminalCommand.h"

#include <gtest/gtest.h>

#include <set>

namespace zax {
namespace {

using Line = std::vector<std::string>;

// Finds the programs of `installed` in /usr/bin.
ProgramFinder installedOnly(std::set<std::string> installed) {
  return [installed = std::move(installed)](std::string_view name) -> std::optional<std::string> {
    if (!installed.contains(std::string(name))) return std::nullopt;
    return name.find('/') == std::string_view::npos ? "/usr/bin/" + std::string(name)
                                                    : std::string(name);
  };
}

TEST(TerminalCommand, TheDesktopsTerminalThenTerminalThenAKnownOne) {
  const Line vim = {"vim", "two words", "$HOME"};
  struct Row {
    const char* name;
    std::set<std::string> installed;
    const char* terminalVariable;
    std::optional<Line> line;
  };
  // clang-format off
  const Row rows[] = {
      {"Debian's alternative first", {"x-terminal-emulator", "xterm", "myterm"}, "myterm",
       Line{"/usr/bin/x-terminal-emulator", "-e", "vim", "two words", "$HOME"}},
      {"$TERMINAL takes -e", {"myterm", "xterm"}, "myterm",
       Line{"/usr/bin/myterm", "-e", "vim", "two words", "$HOME"}},
      {"$TERMINAL by path, a known one", {"/opt/bin/gnome-terminal"}, "/opt/bin/gnome-terminal",
       Line{"/opt/bin/gnome-terminal", "--", "vim", "two words", "$HOME"}},
      {"$TERMINAL not installed", {"xterm"}, "myterm",
       Line{"/usr/bin/xterm", "-e", "vim", "two words", "$HOME"}},
      {"a known terminal's own option", {"xfce4-terminal", "xterm"}, "",
       Line{"/usr/bin/xfce4-terminal", "-x", "vim", "two words", "$HOME"}},
      {"a terminal that takes the command as it is", {"kitty"}, "",
       Line{"/usr/bin/kitty", "vim", "two words", "$HOME"}},
      {"no terminal", {"vim"}, "", std::nullopt},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(commandInTerminal(vim, row.terminalVariable, installedOnly(row.installed)), row.line)
        << row.name;
  }
}

}  // namespace
}  // namespace zax
