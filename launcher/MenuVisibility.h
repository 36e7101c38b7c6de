// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Which desktop entries the desktop's menu shows: besides the entry's own
// Hidden and NoDisplay, the desktops it is meant for and whether the
// program it names is installed.

#include <string>
#include <string_view>
#include <vector>

#include "launcher/DesktopEntry.h"

namespace zax {

/// What a menu's choice depends on besides the entry.
struct MenuContext {
  std::vector<std::string> currentDesktops;  ///< $XDG_CURRENT_DESKTOP's names, in its order
  std::string searchPath;                    ///< $PATH, where a TryExec program is looked for

  /// The context of this process's environment.
  static MenuContext fromEnvironment();
};

/// The names of a desktop list: `separator` between them, empty names
/// dropped ("GNOME;KDE;" gives GNOME and KDE).
std::vector<std::string> splitDesktopList(std::string_view list, char separator);

/// Whether the desktop's menu shows `entry`: a program neither hidden nor
/// kept out of the menu; the first current desktop that OnlyShowIn or
/// NotShowIn names decides, and without one an OnlyShowIn list keeps it
/// out; a TryExec program must be installed.
bool isShownInMenu(const DesktopEntry& entry, const MenuContext& context);

}  // namespace zax
