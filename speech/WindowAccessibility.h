// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// The speech program's windows as a screen reader sees them: frames named
// by their titles. Qt makes a window of a plain QWidget a filler, which a
// screen reader does not announce as a window that opened.

namespace cliptalk {

/// Makes every window of a plain QWidget subclass a frame; before the
/// window is built. Installed once however often it is called.
void installWindowAccessibility();

}  // namespace cliptalk
