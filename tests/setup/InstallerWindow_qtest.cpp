// The speech program's installer window: what it says it installs and
// where, Install, Finish and Cancel, and a failure with another try.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "setup/installer/InstallerWindow.h"
#include "support/TempFolder.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

QPushButton& button(QWidget& window, const char* name) {
  return *window.findChild<QPushButton*>(name);
}
QString status(QWidget& window) { return window.findChild<QLabel*>("status")->text(); }

}  // namespace

class InstallerWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void saysWhatGoesWhereInstallsAndFinishes() {
    zax::test::TempFolder root;
    const InstallPlan plan{root / "unpacked", root / "lib/cliptalk", root / "applications"};
    fs::create_directories(plan.source);
    InstallerWindow window(plan);
    window.show();
    QCOMPARE(window.windowTitle(), QString("Clip&Talk Setup"));
    QVERIFY(status(window).contains(QString::fromStdString(plan.programFolder.string())));
    QVERIFY(status(window).contains(QString::fromStdString(plan.menuFolder.string())));
    QVERIFY(!button(window, "finish").isEnabled());

    // Without the program beside it: the reason, and Install stays for another try.
    button(window, "install").click();
    QVERIFY2(status(window).contains("is missing"), qPrintable(status(window)));
    QVERIFY(button(window, "install").isEnabled());
    QVERIFY(!fs::exists(plan.menuFolder));

    std::ofstream(plan.source / "cliptalk") << "program";
    button(window, "install").click();
    QVERIFY2(status(window).startsWith("Clip&Talk 2.0 is installed."), qPrintable(status(window)));
    QVERIFY(fs::exists(plan.programFolder / "cliptalk"));
    QVERIFY(fs::exists(plan.menuFolder / "cliptalk.desktop"));
    QVERIFY(!button(window, "install").isEnabled());
    QVERIFY(!button(window, "cancel").isEnabled());
    // The End key that the setup's polls send changes nothing.
    QTest::keyClick(&window, Qt::Key_End);
    QVERIFY(window.isVisible());
    button(window, "finish").click();
    QVERIFY(!window.isVisible());
  }

  void cancelLeavesWithoutInstalling() {
    zax::test::TempFolder root;
    const InstallPlan plan{root / "unpacked", root / "lib/cliptalk", root / "applications"};
    fs::create_directories(plan.source);
    std::ofstream(plan.source / "cliptalk") << "program";
    InstallerWindow window(plan);
    window.show();
    QTest::keyClick(&window, Qt::Key_End);
    button(window, "cancel").click();
    QVERIFY(!window.isVisible());
    QVERIFY(!fs::exists(plan.programFolder));
    QVERIFY(!fs::exists(plan.menuFolder));
  }

  // Esc leaves as the button that leaves does: Cancel before the install,
  // Finish after it.
  void escLeavesAsCancelOrFinish() {
    for (const bool installed : {false, true}) {
      zax::test::TempFolder root;
      const InstallPlan plan{root / "unpacked", root / "lib/cliptalk", root / "applications"};
      fs::create_directories(plan.source);
      std::ofstream(plan.source / "cliptalk") << "program";
      InstallerWindow window(plan);
      window.show();
      window.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&window));
      if (installed) button(window, "install").click();
      QTest::keyClick(&button(window, installed ? "finish" : "install"), Qt::Key_Escape);
      QVERIFY(!window.isVisible());
      QCOMPARE(fs::exists(plan.programFolder / "cliptalk"), installed);
    }
  }
};

}  // namespace cliptalk

QTEST_MAIN(cliptalk::InstallerWindowTest)
#include "InstallerWindow_qtest.moc"
