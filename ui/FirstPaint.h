#pragma once
// Work that waits for a window's first paint: what the window does not draw
// is done once it is on screen, so the user sees it sooner.

#include <QObject>
#include <QWidget>
#include <functional>

namespace zax {

/// Runs `then` once, on the event loop's turn after the first paint of
/// `window`, or of any widget of the program when `window` is null. A
/// platform that never paints does not hold the work back: it runs at the
/// latest `patienceMs` after this call. The work belongs to `owner`: it is
/// dropped, not run, when the owner or the window goes first.
void afterFirstPaint(QWidget* window, QObject& owner, std::function<void()> then,
                     int patienceMs = 1000);

}  // namespace zax
