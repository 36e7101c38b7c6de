// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// What the windowed program shows when it cannot start: started from the
// desktop's menu, nobody reads its standard error.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/DesktopMain.h"

namespace zax {

class DesktopMainTest : public QObject {
  Q_OBJECT

 private slots:
  void aRefusedDataFolderIsToldInAMessageBox() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->accept();
    });
    int argc = 1;
    char name[] = "omnizax";
    char* argv[] = {name, nullptr};
    showStartRefusal(argc, argv, "The data folder /srv/caf\xC3\xA9 belongs to another user");
    QCOMPARE(title, QString("Omni ZAX"));
    QCOMPARE(text, QString::fromUtf8("The data folder /srv/caf\xC3\xA9 belongs to another user"));
    QCOMPARE(icon, QMessageBox::Critical);
  }
};

}  // namespace zax

QTEST_MAIN(zax::DesktopMainTest)
#include "DesktopMain_qtest.moc"
