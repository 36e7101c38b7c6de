// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/TerminalCommand.h"

namespace zax {
namespace {

// A terminal program and the option after which it takes the command to
// run, program and arguments apart; "" when they simply follow.
struct TerminalProgram {
  std::string_view name;
  std::string_view commandOption;
};

// Debian's alternative for the desktop's chosen terminal comes first.
constexpr TerminalProgram kDesktopTerminal = {"x-terminal-emulator", "-e"};

// Tried in this order when neither the desktop's terminal nor $TERMINAL is there.
constexpr TerminalProgram kKnownTerminals[] = {
    {"gnome-terminal", "--"},
    {"konsole", "-e"},
    {"xfce4-terminal", "-x"},
    {"mate-terminal", "-x"},
    {"terminator", "-x"},
    {"alacritty", "-e"},
    {"kitty", ""},
    {"foot", ""},
    {"xterm", "-e"},
};

// A terminal named by $TERMINAL takes -e, the common convention, unless it
// is one we know better.
constexpr std::string_view kUsualCommandOption = "-e";

std::string_view baseName(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view commandOptionOf(std::string_view program) {
  const std::string_view name = baseName(program);
  for (const auto& known : kKnownTerminals) {
    if (known.name == name) return known.commandOption;
  }
  return kUsualCommandOption;
}

std::vector<std::string> runIn(const std::string& terminal, std::string_view option,
                               const std::vector<std::string>& command) {
  std::vector<std::string> line{terminal};
  if (!option.empty()) line.emplace_back(option);
  line.insert(line.end(), command.begin(), command.end());
  return line;
}

}  // namespace

std::optional<std::vector<std::string>> commandInTerminal(const std::vector<std::string>& command,
                                                          std::string_view terminalVariable,
                                                          const ProgramFinder& find) {
  if (const auto terminal = find(kDesktopTerminal.name)) {
    return runIn(*terminal, kDesktopTerminal.commandOption, command);
  }
  if (!terminalVariable.empty()) {
    if (const auto terminal = find(terminalVariable)) {
      return runIn(*terminal, commandOptionOf(terminalVariable), command);
    }
  }
  for (const auto& known : kKnownTerminals) {
    if (const auto terminal = find(known.name)) {
      return runIn(*terminal, known.commandOption, command);
    }
  }
  return std::nullopt;
}

}  // namespace zax
