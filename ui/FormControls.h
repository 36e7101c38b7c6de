#pragma once
// The plain controls the program's small forms are made of, placed in twips
// and named with their design names.

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTimer;
class QWidget;

namespace zax {

/// A label of plain text (UTF-8 `text`) at `geometry`.
QLabel* formLabel(QWidget* parent, const char* name, const char* text, QRect geometry);

/// A one-line text box, black on white, at `geometry`.
QLineEdit* formTextBox(QWidget* parent, const char* name, QRect geometry);

/// A push button with `caption` at `geometry`.
QPushButton* formButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);

/// A timer of the design, stopped, with its interval.
QTimer* formTimer(QObject* parent, const char* name, int intervalMs = 0);

}  // namespace zax
