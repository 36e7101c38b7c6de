#pragma once
// Form9, about Omni ZAX: the version, the credit line, a word about the
// persona's namesake, and OK.

#include <QDialog>

namespace zax {

class AboutWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace zax
