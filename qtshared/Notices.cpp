// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "qtshared/Notices.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zax {
namespace {

// A notice: a notification holding its label's text as its name.
class NoticeAccessible final : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(NoticeLabel* label)
      : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    // A name set with setAccessibleName wins over the label's text.
    if (kind == QAccessible::Name && label->accessibleName().isEmpty()) return label->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* noticeAccessible(const QString& className, QObject* object) {
  auto* label = qobject_cast<NoticeLabel*>(object);
  // Qt asks once for each class up the inheritance chain; only the object's own class name is
  // answered.
  if (!label || className != QLatin1String(object->metaObject()->className())) return nullptr;
  return new NoticeAccessible(label);
}

}  // namespace

void announce(QWidget& notification) {
  QAccessibleEvent shown(&notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent) {
  QAccessible::installFactory(noticeAccessible);
  // Text with "<" in it is shown as written, so what is seen and what is spoken stay the same.
  setTextFormat(Qt::PlainText);
}

void NoticeLabel::setNotice(const QString& shown) {
  // Setting the same words again is silent; announce() repeats them.
  if (shown == text()) return;
  setText(shown);
  // The window's visibility counts, not the label's own, so a hidden label still speaks.
  if (!shown.isEmpty() && window()->isVisible()) announce();
}

void NoticeLabel::announce() {
  zax::announce(*this);
  emit announced();
}

void NoticeLabel::announceOnceActive() {
  if (window()->isActiveWindow()) {
    announce();
  } else {
    // Calling this again before activation still leaves one filter, as Qt keeps a filter object
    // once per watched object.
    window()->installEventFilter(this);
  }
}

bool NoticeLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::WindowActivate) {
    // Removed at the first activation, so later ones say nothing.
    watched->removeEventFilter(this);
    // After the window's own activation has reached the screen reader.
    QMetaObject::invokeMethod(this, &NoticeLabel::announce, Qt::QueuedConnection);
  }
  // The window must still handle its own events.
  return false;
}

}  // namespace zax
