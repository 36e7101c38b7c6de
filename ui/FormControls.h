#pragma once
// The plain controls the program's small forms are made of, placed in twips
// and named with their design names.

#include <QRect>

class QLabel;
class QLineEdit;
class QWidget;

namespace zax {

/// A label of plain text (UTF-8 `text`) at `geometry`.
QLabel* formLabel(QWidget* parent, const char* name, const char* text, QRect geometry);

/// A one-line text box, black on white, at `geometry`.
QLineEdit* formTextBox(QWidget* parent, const char* name, QRect geometry);

}  // namespace zax
