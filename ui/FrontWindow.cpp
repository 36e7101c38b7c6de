// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "ui/FrontWindow.h"

#include <QApplication>

namespace zax {
namespace {

// A window of its own that the user sees: not a menu, a tooltip or a
// hidden one. A minimised window still counts: it is what comes back.
bool shows(const QWidget* widget) {
  if (!widget || !widget->isWindow() || !widget->isVisible()) return false;
  const Qt::WindowType type = widget->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

QWidget* widgetOf(const QWindow* window) {
  if (!window) return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() == window) return widget;
  }
  return nullptr;
}

// A window cannot show while a window it stands over is minimised.
void unminimise(QWidget* widget) {
  for (; widget; widget = widget->parentWidget() ? widget->parentWidget()->window() : nullptr) {
    if (widget->isMinimized()) widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
  }
}

}  // namespace

FrontWindow::FrontWindow(QObject* parent) : QObject(parent) {
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    // Another program in front, or a menu popped up: the last window of
    // ours stays the one.
    if (shows(widgetOf(window))) lastActive_ = window;
  });
}

QWidget* FrontWindow::window() const {
  if (QWidget* modal = QApplication::activeModalWidget(); shows(modal)) return modal;
  if (QWidget* last = widgetOf(lastActive_); shows(last)) return last;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (shows(widget)) return widget;
  }
  return nullptr;
}

bool FrontWindow::bringForward() {
  QWidget* front = window();
  if (!front) return false;
  unminimise(front);
  front->raise();
  front->activateWindow();
  return true;
}

}  // namespace zax
