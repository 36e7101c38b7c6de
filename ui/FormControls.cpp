#include "ui/FormControls.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/DesignLook.h"

namespace zax {

QLabel* formLabel(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLineEdit* formTextBox(QWidget* parent, const char* name, QRect geometry) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  setDesignColors(*box, Qt::black, Qt::white);
  return box;
}

}  // namespace zax
