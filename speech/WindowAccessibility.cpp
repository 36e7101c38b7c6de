// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace cliptalk {
namespace {

// Qt asks for each class of `object`, the most derived first: a window
// whose own class stands right on QWidget is answered here, anything else
// is left to Qt.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  const QMetaObject* meta = object ? object->metaObject() : nullptr;
  if (!widget || !widget->isWindow() || className != QLatin1String(meta->className()) ||
      qstrcmp(meta->superClass()->className(), "QWidget") != 0) {
    return nullptr;
  }
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void installWindowAccessibility() { QAccessible::installFactory(windowAccessible); }

}  // namespace cliptalk
