// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "ui/ReplyDisplay.h"

#include <QAccessible>
#include <QPainter>

#include "qtshared/Notices.h"

namespace zax {

ReplyDisplay::ReplyDisplay(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void ReplyDisplay::showText(const QString& shown, bool announced) {
  const QString before = text();
  setText(shown);
  if (shown != before) {
    QAccessibleTextUpdateEvent changed(this, 0, before, shown);
    QAccessible::updateAccessibility(&changed);
  }
  // The same reply again is a new reply all the same.
  if (announced) announceAgain();
}

void ReplyDisplay::announceAgain() {
  if (text().isEmpty()) return;
  announce(*this);
  emit announced();
}

QRectF ReplyDisplay::textArea() const {
  const int inset = margin();
  QRectF area = QRectF(contentsRect()).adjusted(inset, inset, -inset, -inset);
  const qreal indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - inset;
  if (frameWidth() > 0 && indent > 0) area.adjust(indent, indent, 0, 0);
  return area;
}

const QTextLayout& ReplyDisplay::textLayout() const {
  const QRectF area = textArea();
  if (laid_ && laidText_ == text() && laidArea_ == area && laidFont_ == font() &&
      laidWrapped_ == wordWrap()) {
    return layout_;
  }
  laid_ = true;
  laidText_ = text();
  laidArea_ = area;
  laidFont_ = font();
  laidWrapped_ = wordWrap();
  QString lines = laidText_;
  lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
  layout_.setText(lines);
  layout_.setFont(laidFont_);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(laidWrapped_ ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout_.setTextOption(option);
  qreal top = 0;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, top));
    top += line.height();
  }
  layout_.endLayout();
  layout_.setPosition(area.topLeft());
  return layout_;
}

void ReplyDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  painter.setPen(palette().color(foregroundRole()));
  painter.setClipRect(contentsRect());
  textLayout().draw(&painter, QPointF());
}

}  // namespace zax
