// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// A line selected whole for the next typing, without a screen reader
// hearing of it: the chat's input line after each reply. Told of the
// selection, Orca reads the line again as "selected" right after the reply
// it has just said, and "Selection deleted." at the next key, which types
// over it. Here the selection is made unheard, and the first key that
// types over it is told as the text it leaves.

#include <QObject>
#include <QPointer>

class QLineEdit;

namespace zax {

class QuietSelection final : public QObject {
 public:
  /// Watches `line`'s keys; it must outlive nothing of this.
  explicit QuietSelection(QLineEdit& line);

  /// Selects the whole line, unheard.
  void selectAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QLineEdit> line_;
  bool selectedQuietly_ = false;  // the whole line, since selectAll()
};

}  // namespace zax
