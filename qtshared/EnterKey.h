// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// What Enter does in every window of our programs, whatever the desktop:
// a focused push or tool button answers Enter itself, as Space; a dialog's
// default button answers it only while the focus is on no such button
// (on a check box or an option, say). Qt's own style leaves Enter on a
// button in a plain window unanswered, and GTK's theme lets it toggle a
// focused option; a screen reader says "push button", and the user who
// then presses Enter means that button.

namespace zax {

/// Gives the running application the rule above; once, however often
/// called.
void keepEnterKeyRule();

}  // namespace zax
