#include "ui/NewPersonWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <utility>

#include "persons/PersonLifeCycle.h"
#include "qtshared/Notices.h"
#include "qtshared/ScreenReaders.h"
#include "ui/DesignLook.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr std::string_view kFirstRunHint =
    "Please click on, new mail person, if you are mail, or click on, new female person, if you "
    "are a female.  Or click cancel to return to the main menu.";
constexpr const char* kFirstRunHintForKeys =
    "Please press Alt+M, new male person, if you are male, or Alt+F, new female person, if you "
    "are a female.  Or press Escape to return to the main menu.";

struct ButtonRow {
  const char* name;
  const char* caption;
  double top;
};
constexpr ButtonRow kButtons[] = {
    {"Command1", "New &Male Person", 240},
    {"Command2", "New &Female Person", 900},
    {"Command3", "&Cancel", 1560},
};

}  // namespace

NewPersonWindow::NewPersonWindow(PersonContext person, PersonaWords& words, Music& music,
                                 bool firstRun, Navigation& navigation)
    : person_(person),
      words_(words),
      hintDue_(firstRun),
      notice_(new NoticeLabel(this)),
      music_(music),
      navigation_(navigation) {
  presentToScreenReaders(*this);
  setObjectName("Form4");
  setWindowTitle("Make New Person (File)");
  setWindowIcon(programIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(twipsSize(6000, 2400));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});
  // The main menu's lens picture, at its own size, as the background.
  background_ = lensPicture(3, twipsSize(2025, 1860), devicePixelRatioF());

  QPushButton* buttons[std::size(kButtons)];
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    buttons[i] = new QPushButton(QString::fromUtf8(kButtons[i].caption), this);
    buttons[i]->setObjectName(kButtons[i].name);
    buttons[i]->setGeometry(twipsRect(2400, kButtons[i].top, 3360, 495));
    setDesignFont(*buttons[i], {DesignFace::serif, 13.5, true});
  }
  connect(buttons[0], &QPushButton::clicked, this, [this] { startPerson(Gender::male); });
  connect(buttons[1], &QPushButton::clicked, this, [this] { startPerson(Gender::female); });
  connect(buttons[2], &QPushButton::clicked, this, &QWidget::close);
  // Esc is Cancel, as in a dialog.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  notice_->setObjectName("Notice");
  notice_->hide();
}

void NewPersonWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!std::exchange(hintDue_, false)) return;
  words_.greet(kFirstRunHint, *notice_, kFirstRunHintForKeys);
}

void NewPersonWindow::startPerson(Gender gender) {
  if (!startNewPerson(person_, gender)) return;  // no name: the window stays
  personStarted_ = true;
  close();
}

void NewPersonWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.drawImage(QPointF(0, 0), background_);
}

void NewPersonWindow::closeEvent(QCloseEvent* event) {
  music_.stopMusic();
  event->accept();
  navigation_.newPersonClosed(personStarted_);
}

}  // namespace zax
