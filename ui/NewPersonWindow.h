#pragma once
// Form4, the new-person window: a new male or female person, or back to
// the main menu.

#include <QImage>
#include <QWidget>

#include "persons/NewPerson.h"

namespace zax {

class DesktopSession;

class NewPersonWindow final : public QWidget {
  Q_OBJECT
 public:
  /// The window over the main menu's lens picture; the first time the
  /// program is used, it says what to do.
  explicit NewPersonWindow(DesktopSession& session);

  /// The two start buttons: asks for the name and starts the person.
  void startPerson(Gender gender);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  DesktopSession& session_;
  QImage background_;
  bool personStarted_ = false;
};

}  // namespace zax
