// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/TerminalCommand.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace zax {
namespace {

// A terminal program and the options it is given before the command; the
// last of them is the one after which it takes the command to run.
struct TerminalProgram {
  std::string_view name;
  std::array<std::string_view, 2> options;
};

// Debian's alternative for the desktop's chosen terminal comes first.
constexpr std::string_view kDesktopTerminal = "x-terminal-emulator";

// Tried in this order when neither the desktop's terminal nor $TERMINAL is
// there. Several take a single word after their option for a whole command
// line: xterm, and Debian's x-terminal-emulator wrapper of gnome-terminal,
// hand one that is no program to a shell; konsole and the wrapper of
// xfce4-terminal split it into words. kCommandStarter in front makes the
// command at least two words for all of them, and keeps its first word from
// being taken for one of the terminal's own options where no option comes
// before it (kitty, foot).
constexpr TerminalProgram kKnownTerminals[] = {
    {"gnome-terminal", {"--"}},
    {"konsole", {"-e"}},
    {"xfce4-terminal", {"-x"}},
    {"mate-terminal", {"-x"}},
    // A terminator that already runs is handed the command over D-Bus as one
    // line, which it runs through a shell; -u (no D-Bus) keeps the words.
    {"terminator", {"-u", "-x"}},
    {"alacritty", {"-e"}},
    {"kitty", {}},
    {"foot", {}},
    {"xterm", {"-e"}},
};

// A terminal we do not know takes -e, as xterm does and as Debian asks of
// every x-terminal-emulator.
constexpr TerminalProgram kUsualTerminal = {"", {"-e"}};

std::string_view baseName(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The terminal that `path` leads to, through any links.
const TerminalProgram& terminalAt(const std::string& path) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  const std::string name = error ? std::string(baseName(path)) : target.filename().string();
  for (const auto& known : kKnownTerminals) {
    if (known.name == name) return known;
  }
  return kUsualTerminal;
}

std::vector<std::string> runIn(const std::string& terminal,
                               const std::vector<std::string>& command) {
  std::vector<std::string> line{terminal};
  for (std::string_view option : terminalAt(terminal).options) {
    if (!option.empty()) line.emplace_back(option);
  }
  line.emplace_back(kCommandStarter);
  line.insert(line.end(), command.begin(), command.end());
  return line;
}

}  // namespace

std::optional<std::vector<std::string>> commandInTerminal(const std::vector<std::string>& command,
                                                          std::string_view terminalVariable,
                                                          const ProgramFinder& find) {
  if (const auto terminal = find(kDesktopTerminal)) return runIn(*terminal, command);
  if (!terminalVariable.empty()) {
    if (const auto terminal = find(terminalVariable)) return runIn(*terminal, command);
  }
  for (const auto& known : kKnownTerminals) {
    if (const auto terminal = find(known.name)) return runIn(*terminal, command);
  }
  return std::nullopt;
}

}  // namespace zax
