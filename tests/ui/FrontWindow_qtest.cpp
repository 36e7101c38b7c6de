// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// The window another start of the program brings forward: a box open over
// the others, else the window last active, and a minimised one shown again.

#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "ui/FrontWindow.h"

using namespace zax;

class FrontWindowTest : public QObject {
  Q_OBJECT

  static void activate(QWidget& window) {
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
  }

 private slots:
  void theWindowLastActiveComesBackFromMinimised() {
    FrontWindow front;
    QWidget menu, chat, settings;
    for (QWidget* window : {&menu, &chat, &settings}) {
      window->show();
      activate(*window);
      QCOMPARE(front.window(), window);
    }
    activate(chat);
    chat.setWindowState(Qt::WindowMinimized);
    QCOMPARE(front.window(), &chat);

    // A menu that pops up takes the focus, but is no window to bring back.
    QMenu popup;
    popup.addAction("item");
    popup.popup(QPoint(0, 0));
    QTRY_COMPARE(QGuiApplication::focusWindow(), popup.windowHandle());
    QCOMPARE(front.window(), &chat);
    popup.close();

    QVERIFY(front.bringForward());
    QVERIFY(!chat.isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), &chat);

    // Once it is gone, a window that still shows is the one.
    chat.hide();
    QVERIFY(front.window() == &menu || front.window() == &settings);
  }

  void aBoxOpenOverTheWindowComesWithIt() {
    FrontWindow front;
    QWidget menu;
    menu.show();
    activate(menu);
    QDialog box(&menu);
    box.setModal(true);
    box.show();
    menu.setWindowState(Qt::WindowMinimized);
    QCOMPARE(front.window(), &box);
    QVERIFY(front.bringForward());
    QVERIFY(!menu.isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), &box);
  }

  void withNoWindowShownNothingComes() {
    FrontWindow front;
    QWidget hidden;
    hidden.show();
    hidden.hide();
    QCOMPARE(front.window(), nullptr);
    QVERIFY(!front.bringForward());
  }
};

QTEST_MAIN(FrontWindowTest)
#include "FrontWindow_qtest.moc"
