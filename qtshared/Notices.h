// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// Texts a screen reader speaks as they appear, wherever the focus is. Qt
// 6.4's AT-SPI bridge has no announcement event (Qt 6.8 brings one), and
// Orca 43 speaks a changed text only for the object that has the focus;
// what it speaks anywhere is a notification that shows, as it speaks a
// desktop's notifications ("notification TEXT"). So a text to be heard is
// held by a notification, which shows itself anew for each new text.

#include <QLabel>

class QWidget;

namespace zax {

/// Tells screen readers that `notification` shows anew: Orca speaks it,
/// its name and then its description.
void announce(QWidget& notification);

/// A label that screen readers are told of as a notification named by its
/// text. A hidden one shows nothing on screen and is no part of its
/// window's tree, yet its words reach a screen reader all the same: a
/// window's words for a screen reader alone.
class NoticeLabel : public QLabel {
  Q_OBJECT
 public:
  explicit NoticeLabel(QWidget* parent = nullptr);

  /// Shows `text` and, when it is new and not empty, announces it while
  /// its window shows (a window announces its notice as it shows).
  void setNotice(const QString& text);
  /// Announces the text shown, once more.
  void announce();
  /// Announces the text shown once its window is the active one: a screen
  /// reader passes over what a window that is not yet active says, and a
  /// window just shown becomes active a moment later.
  void announceOnceActive();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  /// Screen readers were just told of the notice.
  void announced();
};

}  // namespace zax
