// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "ui/ReplyDisplay.h"

#include <QAccessible>

namespace zax {

ReplyDisplay::ReplyDisplay(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void ReplyDisplay::showText(const QString& shown) {
  const QString before = text();
  setText(shown);
  if (shown != before) {
    QAccessibleTextUpdateEvent changed(this, 0, before, shown);
    QAccessible::updateAccessibility(&changed);
  }
  // The same reply again is a new reply all the same.
  if (shown.isEmpty()) return;
  // Qt 6.4 has no announcement event, and Orca 43 speaks a text change
  // only where the focus is; a notification that shows is spoken anywhere.
  QAccessibleEvent announced(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&announced);
}

}  // namespace zax
