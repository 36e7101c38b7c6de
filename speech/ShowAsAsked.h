// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// A window shown as the program that started this one asked, through
// ZAX_WINDOW_STYLE (base/WindowStyle.h): Omni ZAX starts the speech
// program minimised without the focus, so that it covers nothing, and the
// speech program's installer maximised.

#include <stdlib.h>

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "base/WindowStyle.h"

namespace cliptalk {

/// How long after it was shown minimised a window that is on screen all the
/// same is taken out of sight.
inline constexpr int kMinimisedOrWithdrawnMs = 700;

/// Shows `window` in the style asked for, normally when none was. The
/// request is for this start alone: nothing started from here inherits it.
/// `mayGoOutOfSight`: where a window asked to be minimised is shown all the
/// same, it may be taken out of sight (the program can still be reached,
/// on the session bus); else it stays, to be closed by its keys.
inline void showAsAsked(QWidget& window, bool mayGoOutOfSight = false) {
  const char* asked = ::getenv(zax::kWindowStyleVariable);
  const zax::ShowStyle style = zax::windowStyleNamed(asked ? asked : "");
  ::unsetenv(zax::kWindowStyleVariable);
  switch (style) {
    case zax::ShowStyle::maximised: window.showMaximized(); break;
    case zax::ShowStyle::minimisedNoFocus:
      // Qt maps a window that was never given a size in its normal state,
      // whatever state it was asked for: it gets its size first.
      if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
      window.setAttribute(Qt::WA_ShowWithoutActivating);
      window.showMinimized();
      // Some compositors (weston's XWayland) and a display without a window
      // manager have no minimised windows and show it over the others: it is
      // withdrawn there instead, as out of the way as a minimised one.
      if (!mayGoOutOfSight) break;
      QTimer::singleShot(kMinimisedOrWithdrawnMs, &window, [shown = QPointer<QWidget>(&window)] {
        if (shown && shown->windowHandle() && shown->windowHandle()->isExposed()) shown->hide();
      });
      break;
    case zax::ShowStyle::normal: window.show(); break;
  }
}

}  // namespace cliptalk
