#pragma once
// Form4, the new-person window: a new male or female person, or back to
// the main menu.

#include <QImage>
#include <QWidget>

#include "persons/NewPerson.h"
#include "persons/PersonContext.h"
#include "platform/Music.h"
#include "ui/Navigation.h"
#include "ui/PersonaWords.h"

namespace zax {

class NewPersonWindow final : public QWidget {
  Q_OBJECT
 public:
  /// The window over the main menu's lens picture, starting a person in
  /// `person`; after the first-run setup (`firstRun`), it says what to do
  /// as it shows, in `words`.
  NewPersonWindow(PersonContext person, PersonaWords& words, Music& music, bool firstRun,
                  Navigation& navigation);

  /// The two start buttons: asks for the name and starts the person.
  void startPerson(Gender gender);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  PersonContext person_;
  PersonaWords& words_;
  bool hintDue_;
  NoticeLabel* notice_;
  Music& music_;
  Navigation& navigation_;
  QImage background_;
  bool personStarted_ = false;
};

}  // namespace zax
