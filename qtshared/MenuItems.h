// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// How a screen reader is told of the items of our menus. Qt 6.4's AT-SPI
// bridge drops a menu item's "checkable" state, so a tick that is off was
// heard with no state at all, and it tells an item's mnemonic as a shortcut
// of its own (Alt+V). Here a tick is a check box inside its menu, heard as
// "checked" or "not checked", and every item gives its key bindings in
// AT-SPI's form: the mnemonic, the keys that reach it from the window, and
// its accelerator ("v;Alt+O:v;", ";;F1").
//
// What Qt 6.4 still cannot say: it has no role of a checkable menu item,
// so a tick is a check box to a screen reader and not a "check menu item";
// the menu bar's own titles keep Qt's interface.

class QAction;
class QMenu;
class QString;

namespace zax {

/// Tells screen readers of the items of every menu as above; once, however
/// often called.
void tellOfMenuItems();

/// An item's key bindings as AT-SPI gives them:
/// "<mnemonic>;<keys from the window>;<accelerator>".
QString menuItemKeyBindings(const QAction& item, const QMenu& menu);

}  // namespace zax
