// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// What the windowed program shows when it cannot start: started from the
// desktop's menu, nobody reads its standard error.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "support/TempFolder.h"
#include "ui/DesktopMain.h"
#include "ui/HelpViewer.h"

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

  // The desktop's shell hands the viewer the installed help, and refuses a
  // help file anywhere else (one in the data folder, named by a program
  // entry or sent by someone).
  void theDesktopsShellShowsOnlyTheInstalledHelp() {
    test::TempFolder share, data;
    share.write("OMNIZAX.HLP", "<html><body>Installed help</body></html>");
    data.write("OMNIZAX.HLP", "<html><body>Sent help</body></html>");
    EngineConfig config;
    config.folders.working = data.path();
    config.folders.assets = {share.path()};
    const DesktopServices services = makeDesktopServices(Options{}, std::move(config));
    QVERIFY(!services.shell->open("OMNIZAX.HLP", data.path().string(), ShowStyle::normal));
    QVERIFY(!helpViewer().isVisible());
    QVERIFY(services.shell->open("OMNIZAX.HLP", share.path().string(), ShowStyle::normal));
    auto* text = helpViewer().findChild<QTextBrowser*>("helpText");
    QVERIFY(text->toPlainText().contains("Installed help"));
  }
};

}  // namespace zax

QTEST_MAIN(zax::DesktopMainTest)
#include "DesktopMain_qtest.moc"
