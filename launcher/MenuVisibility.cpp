// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/MenuVisibility.h"

#include <algorithm>
#include <cstdlib>

#include "launcher/ProgramPath.h"

namespace zax {
namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// OnlyShowIn and NotShowIn, the way desktop menus read them: the current
// desktops are taken in order of preference and the first one either list
// names decides.
bool isShownOnDesktops(const DesktopEntry& entry, const std::vector<std::string>& desktops) {
  const auto onlyShowIn = splitDesktopList(entry.onlyShowIn, ';');
  const auto notShowIn = splitDesktopList(entry.notShowIn, ';');
  for (const auto& desktop : desktops) {
    if (contains(onlyShowIn, desktop)) return true;
    if (contains(notShowIn, desktop)) return false;
  }
  return entry.onlyShowIn.empty();
}

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

MenuContext MenuContext::fromEnvironment() {
  MenuContext context;
  context.currentDesktops = splitDesktopList(environmentValue("XDG_CURRENT_DESKTOP"), ':');
  context.searchPath = searchPathOfEnvironment();
  return context;
}

std::vector<std::string> splitDesktopList(std::string_view list, char separator) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const auto end = list.find(separator);
    if (end != 0) names.emplace_back(list.substr(0, end));
    list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
  }
  return names;
}

bool isShownInMenu(const DesktopEntry& entry, const MenuContext& context) {
  if (!entry.isShownApplication()) return false;
  if (!isShownOnDesktops(entry, context.currentDesktops)) return false;
  return entry.tryExec.empty() || findProgram(entry.tryExec, context.searchPath).has_value();
}

}  // namespace zax
