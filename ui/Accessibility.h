// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// What a screen reader is told about the chat window's own controls,
// beyond the rules for every window (qtshared/ScreenReaders.h): the face is
// a button, and the reply display holds its text and announces each new one.

namespace zax {

/// Gives the face and the reply display the accessible interfaces above;
/// before the first window. Installed once however often it is called.
void installAccessibility();

}  // namespace zax
