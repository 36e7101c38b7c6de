// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// Another start asking the running copy, on a session bus of the test's own
// (dbus-run-session), to bring its window forward.

#include <QDBusConnection>
#include <QtTest>
#include <chrono>
#include <future>

#include "ui/RunningCopy.h"

using namespace zax;
using namespace std::chrono_literals;

class RunningCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void anotherStartIsAnsweredAndTheWindowComesForward() {
    FrontWindow front;
    RunningCopyService runningCopy(front);
    QWidget window;
    window.show();
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    window.setWindowState(Qt::WindowMinimized);

    // Nobody answers until the running copy is on the bus.
    QVERIFY(!askRunningCopyForward());
    QVERIFY(window.isMinimized());

    // The running copy on a connection of its own, so the question goes
    // through the bus; it is asked from another thread, as from another
    // process, while this one answers.
    QVERIFY(runningCopy.registerOnBus(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "running")));
    auto asked = std::async(std::launch::async, askRunningCopyForward);
    QTRY_VERIFY(asked.wait_for(0s) == std::future_status::ready);
    QVERIFY(asked.get());
    QVERIFY(!window.isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), &window);
  }
};

QTEST_MAIN(RunningCopyTest)
#include "RunningCopy_dbustest.moc"
