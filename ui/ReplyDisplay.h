// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// The chat window's reply display (Text2): a label of plain, wrapped text
// that tells a screen reader of each new reply without the focus moving.
// It paints its text itself, from the one layout a screen reader is also
// told the text's places by.

#include <QLabel>
#include <QTextLayout>

namespace zax {

class ReplyDisplay final : public QLabel {
  Q_OBJECT
 public:
  explicit ReplyDisplay(QWidget* parent = nullptr);

  /// Shows `text`. To a screen reader the display is a notification that
  /// holds the text; a text that is not empty is `announced` (unless the
  /// persona's voice alone is to speak it): the display shows itself anew
  /// (qtshared/Notices.h), which Orca speaks whatever has the focus.
  void showText(const QString& text, bool announced = true);
  /// Announces the text shown once more.
  void announceAgain();

  /// The text laid out in lines as the display paints it, placed in the
  /// display's own coordinates.
  const QTextLayout& textLayout() const;

 signals:
  /// Screen readers were just told of the text shown.
  void announced();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /// Where the lines go: inside the frame and the margin, and in from the
  /// frame's left and top by half an "x", as a framed label has them.
  QRectF textArea() const;

  // The layout, and what it was laid out for.
  mutable QTextLayout layout_;
  mutable QString laidText_;
  mutable QRectF laidArea_;
  mutable QFont laidFont_;
  mutable bool laidWrapped_ = false;
  mutable bool laid_ = false;
};

}  // namespace zax
