#pragma once
// The speech program's installer window, "Clip&Talk Setup": it says what
// it installs and where, installs on Install, and ends on Finish or Cancel.

#include <QPointer>
#include <QWidget>

#include "setup/installer/SpeechInstall.h"

class QPushButton;

namespace zax {
class NoticeLabel;
}

namespace cliptalk {

class InstallerWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit InstallerWindow(InstallPlan plan);

  /// Install: copies the program and writes its menu entries; afterwards
  /// only Finish is left, or, after a failure, the reason and another try.
  void install();

 protected:
  void paintEvent(QPaintEvent* event) override;
  /// What Setup installs where is told to a screen reader as it shows.
  void showEvent(QShowEvent* event) override;

 private:
  void showStatus(const QString& text);

  InstallPlan plan_;
  QPointer<zax::NoticeLabel> status_;
  QPointer<QPushButton> install_;
  QPointer<QPushButton> finish_;
  QPointer<QPushButton> cancel_;
};

}  // namespace cliptalk
