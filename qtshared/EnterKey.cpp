// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "qtshared/EnterKey.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace zax {
namespace {

bool isEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Enter alone, once: a key held down presses once (a repeat must not teach
// twice), and Ctrl or Alt with it is some other command.
bool isPlainPress(const QKeyEvent& key) {
  return !key.isAutoRepeat() && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Sees every key before the widget that has the focus.
class EnterKeyRule final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(*key)) return false;
    if (auto* button = qobject_cast<QPushButton*>(watched);
        button || qobject_cast<QToolButton*>(watched)) {
      if (isPlainPress(*key)) static_cast<QAbstractButton*>(watched)->click();
      return true;
    }
    if (qobject_cast<QCheckBox*>(watched) || qobject_cast<QRadioButton*>(watched)) {
      // An option is no button: the key goes to its dialog, which presses
      // its default button, as from a text box.
      auto* dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window());
      if (dialog) QCoreApplication::sendEvent(dialog, key);
      return true;
    }
    return false;
  }
};

}  // namespace

void keepEnterKeyRule() {
  static QPointer<EnterKeyRule> rule;
  if (rule || !qApp) return;
  rule = new EnterKeyRule(qApp);
  qApp->installEventFilter(rule);
}

}  // namespace zax
