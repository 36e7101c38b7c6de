// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QTextLayout>

#include "ui/FaceView.h"
#include "ui/ReplyDisplay.h"

namespace zax {
namespace {

// The face: a button that opens what a click on it opens.
class FaceAccessible final : public QAccessibleWidget {
 public:
  explicit FaceAccessible(FaceView* face) : QAccessibleWidget(face, QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (name == pressAction()) {
      static_cast<FaceView*>(widget())->press();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(name);
  }
};

// The reply display: a notification that holds the reply as its name and
// as text a screen reader can read line by line and character by character.
class ReplyDisplayAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReplyDisplayAccessible(ReplyDisplay* display)
      : QAccessibleWidget(display, QAccessible::Notification) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && display().accessibleName().isEmpty()) return display().text();
    return QAccessibleWidget::text(kind);
  }

  // Nothing is selected, and there is no caret.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

  QString text(int start, int end) const override {
    return display().text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(display().text().size()); }

  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QRect characterRect(int offset) const override {
    const QTextLayout& layout = display().textLayout();
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const qreal left = line.cursorToX(offset);
    const qreal right = line.cursorToX(offset + 1);
    const QRectF box(layout.position() + QPointF(left, line.y()),
                     QSizeF(qMax<qreal>(right - left, 1), line.height()));
    return QRect(display().mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
  }

  int offsetAtPoint(const QPoint& point) const override {
    const QTextLayout& layout = display().textLayout();
    const QPointF at = QPointF(display().mapFromGlobal(point)) - layout.position();
    for (int index = 0; index < layout.lineCount(); ++index) {
      const QTextLine line = layout.lineAt(index);
      if (at.y() >= line.y() && at.y() < line.y() + line.height()) return line.xToCursor(at.x());
    }
    return -1;
  }

 private:
  const ReplyDisplay& display() const { return *static_cast<const ReplyDisplay*>(widget()); }
};

// Qt asks for each class of `object`, the most derived first: the face and
// the display are answered at the first.
QAccessibleInterface* programAccessible(const QString&, QObject* object) {
  if (auto* face = qobject_cast<FaceView*>(object)) return new FaceAccessible(face);
  if (auto* display = qobject_cast<ReplyDisplay*>(object)) {
    return new ReplyDisplayAccessible(display);
  }
  return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(programAccessible); }

}  // namespace zax
