// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// The chat window's reply display (Text2): a label of plain, wrapped text
// that tells a screen reader of each new reply without the focus moving.

#include <QLabel>

namespace zax {

class ReplyDisplay final : public QLabel {
  Q_OBJECT
 public:
  explicit ReplyDisplay(QWidget* parent = nullptr);

  /// Shows `text`. To a screen reader the display is a notification that
  /// holds the text; a text that is not empty is announced: the display
  /// shows itself anew (object:state-changed:showing), which Orca speaks
  /// whatever has the focus.
  void showText(const QString& text);
};

}  // namespace zax
