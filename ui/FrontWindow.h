// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// The program's window that the user would look for: a box open over the
// others, else the window the user last had active. It can be brought
// forward on request (another start of the program asks so): shown again if
// minimised, raised above the desktop's other windows and made active.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace zax {

class FrontWindow final : public QObject {
 public:
  /// Watches which window is active from now on.
  explicit FrontWindow(QObject* parent = nullptr);

  /// The window to bring forward: the modal box open now, else the window
  /// last active while it still shows, else any window that shows; nothing
  /// when none does.
  QWidget* window() const;

  /// Brings window() forward; false when no window shows.
  bool bringForward();

 private:
  QPointer<QWindow> lastActive_;
};

}  // namespace zax
