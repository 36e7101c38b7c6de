#include "ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zax {

void QtClipboard::setText(std::string_view utf8) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  }
}

}  // namespace zax
