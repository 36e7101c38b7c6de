// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "qtshared/ScreenReaders.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QFocusFrame>
#include <QMenu>
#include <QWidget>

#include "qtshared/EnterKey.h"
#include "qtshared/MenuItems.h"

namespace zax {
namespace {

constexpr const char* kPresented = "zaxPresentedToScreenReaders";
constexpr const char* kKept = "zaxKeptFromScreenReaders";

// In sight: shown, not a window of its own, not kept from screen readers,
// and not one of the parts Qt itself leaves out of a widget's children.
bool inSight(const QWidget& child) {
  return !child.isWindow() && !child.isHidden() && !child.property(kKept).toBool() &&
         !qobject_cast<const QMenu*>(&child) && !qobject_cast<const QFocusFrame*>(&child) &&
         child.objectName() != QLatin1String("qt_rubberband");
}

// A window or a panel of ours: a frame, a dialog or a filler whose children
// are the controls in sight, in the order they are stacked.
class InSightAccessible final : public QAccessibleWidget {
 public:
  InSightAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override { return static_cast<int>(children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = children();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> children() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && inSight(*child)) shown.append(child);
    }
    return shown;
  }
};

// Qt asks for each class of `object`, the most derived first; only that
// one is answered here, so Qt's own controls keep Qt's interfaces. A
// panel is a widget whose class is QWidget itself (or one without a
// meta-object of its own).
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
  const bool presented = widget->property(kPresented).toBool();
  if (!presented && object->metaObject() != &QWidget::staticMetaObject) return nullptr;
  QAccessible::Role role = QAccessible::Client;
  if (widget->isWindow()) {
    role = qobject_cast<QDialog*>(widget) ? QAccessible::Dialog : QAccessible::Window;
  }
  return new InSightAccessible(widget, role);
}

}  // namespace

void presentToScreenReaders(QWidget& window) {
  // Installed once however many windows there are.
  QAccessible::installFactory(windowAccessible);
  tellOfMenuItems();
  keepEnterKeyRule();
  window.setProperty(kPresented, true);
  // Where a screen reader listens, Qt may have made the window's interface
  // already, its own (setting a title tells the screen reader of it), and
  // keeps it: it is dropped, and the next one asked for is ours.
  if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&window)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
  }
}

void keepFromScreenReaders(QWidget& widget) { widget.setProperty(kKept, true); }

}  // namespace zax
