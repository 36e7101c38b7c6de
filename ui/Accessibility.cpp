// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QTextLayout>

#include "ui/FaceView.h"
#include "ui/ReplyDisplay.h"

namespace zax {
namespace {

constexpr const char* kKeptFromScreenReaders = "zaxKeptFromScreenReaders";

// In sight: shown, not a window of its own, not marked, and not one of the
// parts Qt itself leaves out of a widget's children.
bool inSight(const QWidget& child) {
  return !child.isWindow() && !child.isHidden() &&
         !child.property(kKeptFromScreenReaders).toBool() && !qobject_cast<const QMenu*>(&child) &&
         !qobject_cast<const QFocusFrame*>(&child) &&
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

// Where a label of plain text, aligned left and top, paints its text: inside
// its frame and margin, and, framed without an indent of its own, indented
// by half an "x" (as QLabel does).
QRectF textArea(const QLabel& label) {
  const int margin = label.margin();
  QRectF area = QRectF(label.contentsRect()).adjusted(margin, margin, -margin, -margin);
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0) {
    indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  }
  if (indent > 0) area.adjust(indent, indent, 0, 0);
  return area;
}

// The label's text laid out in lines as the label paints it, placed in the
// label's own coordinates.
void layOut(const QLabel& label, QTextLayout& layout) {
  QString text = label.text();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  layout.setText(text);
  layout.setFont(label.font());
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setTextOption(option);
  const QRectF area = textArea(label);
  qreal top = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, top));
    top += line.height();
  }
  layout.endLayout();
  layout.setPosition(area.topLeft());
}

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
    if (kind == QAccessible::Name && label().accessibleName().isEmpty()) return label().text();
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

  QString text(int start, int end) const override { return label().text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(label().text().size()); }

  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QRect characterRect(int offset) const override {
    QTextLayout layout;
    layOut(label(), layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const qreal left = line.cursorToX(offset);
    const qreal right = line.cursorToX(offset + 1);
    const QRectF box(layout.position() + QPointF(left, line.y()),
                     QSizeF(qMax<qreal>(right - left, 1), line.height()));
    return QRect(label().mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
  }

  int offsetAtPoint(const QPoint& point) const override {
    QTextLayout layout;
    layOut(label(), layout);
    const QPointF at = QPointF(label().mapFromGlobal(point)) - layout.position();
    for (int index = 0; index < layout.lineCount(); ++index) {
      const QTextLine line = layout.lineAt(index);
      if (at.y() >= line.y() && at.y() < line.y() + line.height()) return line.xToCursor(at.x());
    }
    return -1;
  }

 private:
  const QLabel& label() const { return *static_cast<const QLabel*>(widget()); }
};

bool isOneOf(const QMetaObject* meta, std::initializer_list<const char*> classNames) {
  if (!meta) return false;
  for (const char* name : classNames) {
    if (qstrcmp(meta->className(), name) == 0) return true;
  }
  return false;
}

// Qt asks for each class of `object`, the most derived first; only that
// one is answered here, so Qt's own controls keep Qt's interfaces.
QAccessibleInterface* programAccessible(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
  if (auto* face = qobject_cast<FaceView*>(widget)) return new FaceAccessible(face);
  if (auto* display = qobject_cast<ReplyDisplay*>(widget))
    return new ReplyDisplayAccessible(display);
  // Our windows, and the plain widgets that hold controls (a class without
  // a meta-object of its own is asked for as "QWidget").
  const bool ours =
      className.startsWith(QLatin1String("zax::")) &&
      isOneOf(object->metaObject()->superClass(), {"QWidget", "QDialog", "QMainWindow"});
  if (!ours && className != QLatin1String("QWidget")) return nullptr;
  QAccessible::Role role = QAccessible::Client;
  if (widget->isWindow())
    role = qobject_cast<QDialog*>(widget) ? QAccessible::Dialog : QAccessible::Window;
  return new InSightAccessible(widget, role);
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(programAccessible); }

void keepFromScreenReaders(QWidget& widget) { widget.setProperty(kKeptFromScreenReaders, true); }

}  // namespace zax
