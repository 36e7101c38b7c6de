// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// How a screen reader sees a window: one presented as ours, whatever it
// derives from, is a frame or a dialog named by its title and lists only
// its controls in sight, as a plain panel does; any other keeps Qt's own.

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "qtshared/ScreenReaders.h"

namespace zax {
namespace {

// A dialog of our own, and one derived from it: a marker by class name or
// by direct base would pass the second by.
class OwnDialog : public QDialog {
  Q_OBJECT
};
class DerivedDialog final : public OwnDialog {
  Q_OBJECT
};
class OwnWindow final : public QWidget {
  Q_OBJECT
};

// What a screen reader is told of `window`: its role, its name, and the
// names of its children.
struct Seen {
  QAccessible::Role role;
  QString name;
  QStringList children;
};

Seen seen(QWidget& window) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
  Seen result{accessible->role(), accessible->text(QAccessible::Name), {}};
  for (int i = 0; i < accessible->childCount(); ++i) {
    result.children << accessible->child(i)->object()->objectName();
  }
  return result;
}

// A window holding a shown button, a hidden one, one kept from screen
// readers, and a plain panel with a shown and a hidden label.
void fill(QWidget& window) {
  window.setWindowTitle("A window");
  auto add = [](QWidget* widget, QWidget* parent, const char* name) {
    widget->setParent(parent);
    widget->setObjectName(name);
    return widget;
  };
  add(new QPushButton, &window, "shown");
  add(new QPushButton, &window, "hidden")->hide();
  keepFromScreenReaders(*add(new QPushButton, &window, "kept"));
  QWidget* panel = add(new QWidget, &window, "panel");
  add(new QLabel("in sight"), panel, "panelShown");
  add(new QLabel("out of sight"), panel, "panelHidden")->hide();
}

}  // namespace

class ScreenReadersTest : public QObject {
  Q_OBJECT

 private slots:
  void aPresentedWindowListsOnlyItsControlsInSight() {
    struct Row {
      const char* name;
      std::function<QWidget*()> make;
      bool present;
      QAccessible::Role role;
      QStringList children;
      // A screen reader asked about it before it was presented: Qt made
      // an interface of its own for it then.
      bool askedFirst = false;
    };
    const QStringList inSight = {"shown", "panel"};
    const QStringList all = {"shown", "hidden", "kept", "panel"};
    const Row rows[] = {
        {"a dialog of ours", [] { return new OwnDialog; }, true, QAccessible::Dialog, inSight},
        {"a dialog derived from one of ours", [] { return new DerivedDialog; }, true,
         QAccessible::Dialog, inSight},
        {"a plain window of ours", [] { return new OwnWindow; }, true, QAccessible::Window,
         inSight},
        {"a window not presented keeps Qt's", [] { return new DerivedDialog; }, false,
         QAccessible::Dialog, all},
        {"a window of ours asked about first", [] { return new OwnWindow; }, true,
         QAccessible::Window, inSight, true},
    };
    for (const Row& row : rows) {
      std::unique_ptr<QWidget> window(row.make());
      if (row.askedFirst) QAccessible::queryAccessibleInterface(window.get());
      if (row.present) presentToScreenReaders(*window);
      fill(*window);
      window->show();
      const Seen told = seen(*window);
      QVERIFY2(told.role == row.role, row.name);
      QVERIFY2(told.name == "A window", row.name);
      QVERIFY2(told.children == row.children, qPrintable(told.children.join(' ')));
      // Each child is found again at its place, and there is none past the ends.
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.get());
      for (int i = 0; i < accessible->childCount(); ++i) {
        QCOMPARE(accessible->indexOfChild(accessible->child(i)), i);
      }
      QVERIFY(!accessible->child(-1));
      QVERIFY(!accessible->child(accessible->childCount()));
      // A plain panel lists what is in sight of it, in any window.
      QWidget& panel = *window->findChild<QWidget*>("panel");
      QCOMPARE(seen(panel).children, QStringList{"panelShown"});
    }
  }
};

}  // namespace zax

QTEST_MAIN(zax::ScreenReadersTest)
#include "ScreenReaders_qtest.moc"
