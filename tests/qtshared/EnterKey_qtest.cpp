// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
//
// What Enter presses in a window of ours: the focused button, else a
// dialog's default button, whatever the desktop's theme (this test also
// runs under GNOME's, whose keys differ from Qt's own).

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <map>
#include <memory>

#include "qtshared/ScreenReaders.h"

namespace zax {
namespace {

// A window of ours with two push buttons, the second the default one in a
// dialog, a tool button, a text box, an option and a check box; it counts
// the buttons' presses.
struct Window {
  explicit Window(bool dialog) : widget(dialog ? new QDialog : new QWidget) {
    presentToScreenReaders(*widget);
    for (const char* name : {"first", "ok"}) {
      auto* button = new QPushButton(name, widget.get());
      button->setObjectName(name);
      QObject::connect(button, &QPushButton::clicked, [this, name] { ++pressed[name]; });
    }
    auto* tool = new QToolButton(widget.get());
    tool->setObjectName("tool");
    QObject::connect(tool, &QToolButton::clicked, [this] { ++pressed["tool"]; });
    if (dialog) widget->findChild<QPushButton*>("ok")->setDefault(true);
    new QLineEdit(widget.get());
    new QRadioButton("option", widget.get());
    new QCheckBox("tick", widget.get());
    widget->show();
  }

  std::unique_ptr<QWidget> widget;
  std::map<QString, int> pressed;
};

}  // namespace

class EnterKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void enterPressesTheFocusedButtonElseTheDefaultOne() {
    struct Row {
      const char* focused;  // a control's object name or class
      bool dialog;
      const char* pressed;  // "": none
    };
    const Row rows[] = {
        {"first", false, "first"},   {"tool", false, "tool"},   {"QLineEdit", false, ""},
        {"QRadioButton", false, ""}, {"first", true, "first"},  {"ok", true, "ok"},
        {"tool", true, "tool"},      {"QLineEdit", true, "ok"}, {"QRadioButton", true, "ok"},
        {"QCheckBox", true, "ok"},
    };
    for (const Row& row : rows) {
      Window window(row.dialog);
      QWidget* focused = window.widget->findChild<QWidget*>(row.focused);
      for (QWidget* child : window.widget->findChildren<QWidget*>()) {
        if (child->metaObject()->className() == QByteArray(row.focused)) focused = child;
      }
      QVERIFY2(focused, row.focused);
      focused->setFocus();
      for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(focused, key);
      const QString what = QString("%1 in a %2").arg(row.focused, row.dialog ? "dialog" : "window");
      std::map<QString, int> expected;
      if (*row.pressed) expected[row.pressed] = 2;
      QVERIFY2(window.pressed == expected, qPrintable(what));
      // The option and the check box stay as they were: Enter is no Space.
      QVERIFY2(!window.widget->findChild<QRadioButton*>()->isChecked(), qPrintable(what));
      QVERIFY2(!window.widget->findChild<QCheckBox*>()->isChecked(), qPrintable(what));
    }
  }

  void aHeldEnterAndEnterWithAModifierPressNothing() {
    Window window(false);
    auto* first = window.widget->findChild<QPushButton*>("first");
    first->setFocus();
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, true);
    QApplication::sendEvent(first, &held);
    QTest::keyClick(first, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_Return, Qt::AltModifier);
    QVERIFY(window.pressed.empty());
    QTest::keyClick(first, Qt::Key_Space);  // Space as ever
    QCOMPARE(window.pressed["first"], 1);
  }
};

}  // namespace zax

QTEST_MAIN(zax::EnterKeyTest)
#include "EnterKey_qtest.moc"
