// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// What a screen reader is told of the windows of our programs (Omni ZAX,
// its speech program and that one's installer), beyond what Qt tells of
// its own controls. A window is ours because it says so: it is presented
// to screen readers, and is then a frame, or a dialog for a QDialog, named
// by its title. Such a window, and a plain widget that holds controls (a
// panel), lists only the controls in sight: not what is hidden, nor what
// is kept from screen readers, nor the parts Qt leaves out itself.

class QWidget;

namespace zax {

/// Presents `window` to screen readers as one of our windows (above);
/// before it is first shown. The program's windows then also keep the
/// rule for Enter (qtshared/EnterKey.h) and tell of their menus' ticks
/// (qtshared/MenuItems.h).
void presentToScreenReaders(QWidget& window);

/// Leaves `widget` out of what a screen reader reads, though it is shown:
/// a picture held out of sight, a control another covers, a label whose
/// words another control's name carries.
void keepFromScreenReaders(QWidget& widget);

}  // namespace zax
