// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/TerminalCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using Line = std::vector<std::string>;

// Terminal programs installed in a folder of the test's own: every name a
// file, and x-terminal-emulator, where a row wants it, a link to one of them.
class Terminals {
 public:
  Terminals() {
    for (const char* name :
         {"gnome-terminal", "konsole", "xfce4-terminal", "mate-terminal", "terminator", "alacritty",
          "kitty", "foot", "xterm", "zutty", "gnome-terminal.wrapper", "myterm"}) {
      folder.write(name, "");
    }
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  // A folder holding x-terminal-emulator as a link to `target` (or, without
  // one, as a program of its own), for a row of its own.
  std::string desktopTerminal(const std::string& row, const std::string& target) const {
    const fs::path place = folder / row;
    fs::create_directories(place);
    if (target.empty()) {
      std::ofstream(place / "x-terminal-emulator") << "";
    } else {
      fs::create_symlink(folder / target, place / "x-terminal-emulator");
    }
    return (place / "x-terminal-emulator").string();
  }

  // Finds the programs of `installed`: names of the folder, and paths, which
  // are also found by their file's name.
  ProgramFinder finder(std::set<std::string> installed) const {
    return [this,
            installed = std::move(installed)](std::string_view name) -> std::optional<std::string> {
      for (const auto& program : installed) {
        if (program.front() != '/' && program == name) return path(program);
        if (program.front() == '/' && (program == name || fs::path(program).filename() == name)) {
          return program;
        }
      }
      return std::nullopt;
    };
  }

  test::TempFolder folder;
};

TEST(TerminalCommand, TheDesktopsTerminalThenTerminalThenAKnownOne) {
  Terminals terminals;
  const Line vim = {"vim", "two words", "$HOME"};
  struct Row {
    const char* name;
    std::set<std::string> installed;
    const char* terminalVariable;
    std::optional<Line> line;
  };
  const std::string desktop = terminals.desktopTerminal("plain", "");
  const std::string myterm = terminals.path("myterm");
  const std::string xterm = terminals.path("xterm");
  const std::string gnome = terminals.path("gnome-terminal");
  // clang-format off
  const Row rows[] = {
      {"Debian's alternative first", {desktop, "xterm", "myterm"}, "myterm",
       Line{desktop, "-e", "env", "vim", "two words", "$HOME"}},
      {"$TERMINAL next", {"myterm", "xterm"}, "myterm",
       Line{myterm, "-e", "env", "vim", "two words", "$HOME"}},
      {"$TERMINAL by path, a known one", {gnome}, gnome.c_str(),
       Line{gnome, "--", "env", "vim", "two words", "$HOME"}},
      {"$TERMINAL not installed", {"xterm"}, "myterm",
       Line{xterm, "-e", "env", "vim", "two words", "$HOME"}},
      {"a known terminal in its order", {"xfce4-terminal", "xterm"}, "",
       Line{terminals.path("xfce4-terminal"), "-x", "env", "vim", "two words", "$HOME"}},
      {"no terminal", {}, "", std::nullopt},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(commandInTerminal(vim, row.terminalVariable, terminals.finder(row.installed)),
              row.line)
        << row.name;
  }
}

// Whatever the terminal, the command reaches it as env and then the
// command's words, each an argument of its own after the terminal's own
// options: no terminal takes a lone word for a line to hand to a shell, or
// the command's first word for an option of its own. The word with $(...)
// would run `id` in a shell.
TEST(TerminalCommand, EveryKindOfTerminalGetsTheWordsApartBehindEnv) {
  Terminals terminals;
  const Line oneWord = {"/usr/bin/touch /tmp/PWNED_$(/usr/bin/id -u)"};
  const Line words = {"vim", "$(/usr/bin/id -u)", "two words"};
  struct Row {
    const char* terminal;  // installed alone
    Line options;          // between the terminal and the command
  };
  const Row rows[] = {
      {"gnome-terminal", {"--"}},
      {"konsole", {"-e"}},
      {"xfce4-terminal", {"-x"}},
      {"mate-terminal", {"-x"}},
      {"terminator", {"-u", "-x"}},
      {"alacritty", {"-e"}},
      {"kitty", {}},
      {"foot", {}},
      {"xterm", {"-e"}},
  };
  for (const Row& row : rows) {
    for (const Line& command : {oneWord, words}) {
      Line expected{terminals.path(row.terminal)};
      expected.insert(expected.end(), row.options.begin(), row.options.end());
      expected.emplace_back("env");
      expected.insert(expected.end(), command.begin(), command.end());
      EXPECT_EQ(commandInTerminal(command, "", terminals.finder({row.terminal})), expected)
          << row.terminal << " with " << command.size() << " words";
    }
  }
}

// x-terminal-emulator is whichever terminal the desktop chose: known by the
// file it leads to, else taken to be the worst of them.
TEST(TerminalCommand, TheDesktopsTerminalIsKnownByWhatItLeadsTo) {
  Terminals terminals;
  const Line command = {"/usr/bin/touch /tmp/PWNED_$(/usr/bin/id -u)"};
  struct Row {
    const char* target;  // "" for a program of its own
    Line options;
  };
  const Row rows[] = {
      {"terminator", {"-u", "-x"}},       {"kitty", {}},     {"xterm", {"-e"}},
      {"gnome-terminal.wrapper", {"-e"}}, {"zutty", {"-e"}}, {"", {"-e"}},
  };
  for (const Row& row : rows) {
    const std::string desktop =
        terminals.desktopTerminal(std::string("to-") + row.target, row.target);
    Line expected{desktop};
    expected.insert(expected.end(), row.options.begin(), row.options.end());
    expected.emplace_back("env");
    expected.insert(expected.end(), command.begin(), command.end());
    EXPECT_EQ(commandInTerminal(command, "", terminals.finder({desktop, "xterm"})), expected)
        << "x-terminal-emulator to " << row.target;
  }
}

}  // namespace
}  // namespace zax
