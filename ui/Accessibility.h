// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// What a screen reader is told about the windows, beyond what Qt tells of
// its own controls: each window is a frame or a dialog named by its title,
// a window or panel lists only the controls in sight, the face is a button,
// and the reply display holds its text and announces each new one.

class QWidget;

namespace zax {

/// Gives the program's windows, the face and the reply display the
/// accessible interfaces above; before the first window. Installed once
/// however often it is called.
void installAccessibility();

/// Leaves `widget` out of what a screen reader reads, though it is shown:
/// a picture held out of sight, a control the face covers, a label whose
/// words another control's name carries.
void keepFromScreenReaders(QWidget& widget);

}  // namespace zax
