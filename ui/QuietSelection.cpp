// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "ui/QuietSelection.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>

namespace zax {
namespace {

// Runs `work` while every accessibility event it causes is dropped.
template <typename Work>
void unheard(Work work) {
  const QAccessible::UpdateHandler before =
      QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  work();
  QAccessible::installUpdateHandler(before);
}

}  // namespace

QuietSelection::QuietSelection(QLineEdit& line) : QObject(&line), line_(&line) {
  line.installEventFilter(this);
}

void QuietSelection::selectAll() {
  unheard([this] { line_->selectAll(); });
  selectedQuietly_ = line_->hasSelectedText() && line_->selectedText() == line_->text();
}

bool QuietSelection::eventFilter(QObject* watched, QEvent* event) {
  if (watched != line_ || !selectedQuietly_) return false;
  if (event->type() == QEvent::FocusOut) {
    // The line drops its selection as the focus leaves for good (to the
    // menu bar, say), but not for a popup: what was never heard is not
    // heard to go.
    unheard([this, event] { line_->event(event); });
    selectedQuietly_ = line_->hasSelectedText();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const QString before = line_->text();
  if (!line_->hasSelectedText() || line_->selectedText() != before) {
    selectedQuietly_ = false;
    return false;
  }
  // The key goes to the line unheard; what it changed is then told as a
  // new text in place of the old one, without the selection's removal.
  unheard([this, event] { line_->event(event); });
  const QString after = line_->text();
  if (after == before) {
    // A key that changed nothing (an arrow, Shift) leaves it selected,
    // unless it moved the caret off the selection.
    selectedQuietly_ = line_->selectedText() == after && !after.isEmpty();
    if (!selectedQuietly_) {
      QAccessibleTextCursorEvent moved(line_, line_->cursorPosition());
      QAccessible::updateAccessibility(&moved);
    }
    return true;
  }
  selectedQuietly_ = false;
  if (!after.isEmpty()) {
    QAccessibleTextInsertEvent typed(line_, 0, after);
    QAccessible::updateAccessibility(&typed);
  }
  QAccessibleTextCursorEvent moved(line_, line_->cursorPosition());
  QAccessible::updateAccessibility(&moved);
  return true;
}

}  // namespace zax
