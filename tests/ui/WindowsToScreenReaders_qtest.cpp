// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// Every window of the program as a screen reader is told of it: a frame or
// a dialog named by its title, holding no control that is out of sight or
// kept from screen readers. (Over AT-SPI, on a desktop, tests/a11y reads
// the same windows as Orca does.)

#include <QAccessible>
#include <QMenu>
#include <functional>
#include <memory>
#include <set>

#include "ui/AboutWindow.h"
#include "ui/DesktopFixture.h"
#include "ui/FaceSettingsWindow.h"
#include "ui/KnowledgeEditorWindow.h"
#include "ui/ProgramSeekerWindow.h"
#include "ui/SetupWindow.h"
#include "ui/TeachWindow.h"

using namespace zax;
using namespace zax::test;

namespace {

// The widgets in `window`'s accessible tree that a screen reader should not
// be told of: hidden ones, and those named in `kept`. A menu Qt shows on
// demand is no such widget.
QStringList toldButOutOfSight(QWidget& window, const std::set<QString>& kept) {
  QStringList wrong;
  std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node,
                                                             int depth) {
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (widget && widget != &window && !qobject_cast<QMenu*>(widget) &&
        (!widget->isVisibleTo(&window) || kept.count(widget->objectName()) > 0)) {
      wrong << widget->objectName();
    }
    if (depth > 6) return;
    for (int i = 0; i < node->childCount(); ++i) {
      if (QAccessibleInterface* child = node->child(i)) walk(child, depth + 1);
    }
  };
  walk(QAccessible::queryAccessibleInterface(&window), 0);
  return wrong;
}

}  // namespace

class WindowsToScreenReadersTest : public QObject {
  Q_OBJECT

 private slots:
  void eachWindowIsNamedAndTellsOnlyOfWhatIsInSight() {
    DesktopFixture fixture;
    fixture.folder.write("LEARN.DAT", "False\r\nHI\r\nHELLO\r\n");
    fixture.startChat();
    DesktopSession& session = *fixture.session;
    DesktopFixture firstStart;  // the setup shows in place of the main menu
    firstStart.startAsItIs();

    struct Row {
      const char* title;
      std::function<QWidget*()> window;
      QAccessible::Role role;
      std::set<QString> kept;
    };
    std::vector<std::unique_ptr<QWidget>> made;
    auto make = [&made](QWidget* window) {
      made.emplace_back(window);
      return window;
    };
    const Row rows[] = {
        {"Omni ZAX", [&] { return &session.mainMenu(); }, QAccessible::Window, {}},
        {"Omni Zax",
         [&] { return &session.chat(); },
         QAccessible::Window,
         {"ZAX1", "ZAX2", "ZAX3", "ZAX4", "ZAX5", "Command1", "Label2"}},
        {"Face Settings",
         [&] { return &session.faceSettingsWindow(); },
         QAccessible::Dialog,
         {"Computer", "Image2", "Image3", "Image4"}},
        {"Make New Person (File)",
         [&] {
           return make(new NewPersonWindow(
               {fixture.folder.path(), session.state(), session.chatModel(), *fixture.dialogs},
               session.personaWords(), *fixture.music, false, session));
         },
         QAccessible::Window,
         {}},
        {"Omni ZAX Setup", [] { return setup(); }, QAccessible::Dialog, {}},
        {"Teach ZAX",
         [&] {
           return make(new TeachWindow(fixture.folder.path(), *fixture.dialogs, session, ""));
         },
         QAccessible::Dialog,
         {}},
        {"EDIT ZAX'S KNOWLEDGE FILE",
         [&] {
           auto* editor = new KnowledgeEditorWindow(fixture.folder.path(), *fixture.dialogs);
           static_cast<void>(editor->load());
           return make(editor);
         },
         QAccessible::Dialog,
         {"Label3"}},
        {"Omni ZAX program Seeker.",
         [&] {
           return make(new ProgramSeekerWindow(SeekerUse::update, {}, fixture.folder.path(),
                                               *fixture.dialogs, *fixture.music));
         },
         QAccessible::Dialog,
         {}},
        {"About Omni ZAX", [&] { return make(new AboutWindow); }, QAccessible::Dialog, {}},
    };
    for (const Row& row : rows) {
      QWidget* window = row.window();
      QVERIFY2(window, row.title);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
      QVERIFY2(accessible->role() == row.role, row.title);
      QCOMPARE(accessible->text(QAccessible::Name), QString(row.title));
      const QStringList wrong = toldButOutOfSight(*window, row.kept);
      QVERIFY2(wrong.isEmpty(), qPrintable(QString(row.title) + ": " + wrong.join(' ')));
    }
  }

 private:
  static QWidget* setup() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<SetupWindow*>(window) && window->isVisible()) return window;
    }
    return nullptr;
  }
};

QTEST_MAIN(WindowsToScreenReadersTest)
#include "WindowsToScreenReaders_qtest.moc"
