#include "ui/SetupWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "qtshared/Notices.h"
#include "qtshared/ScreenReaders.h"
#include "ui/DesignLook.h"
#include "ui/FormControls.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr double kWidth = 9000;
constexpr double kHeight = 5625;
const QColor kSetupBlue(0, 0, 255);

// A design text for a label, where "&&" stands for one "&".
QString labelText(std::string_view designText) { return fromCp1252(designText).replace("&&", "&"); }

QPushButton* addButton(QWidget* parent, const char* name, std::string_view caption,
                       QRect geometry) {
  // A button shows "&&" as one "&" itself.
  QPushButton* button = formButton(parent, name, fromCp1252(caption), geometry);
  setDesignFont(*button, {DesignFace::sansSerif, 8.25, true});
  return button;
}

// Shows or hides a button; a hidden one is also disabled and loses the
// default, so no key can press it while it is out of sight.
void showButton(QPushButton& button, bool shown) {
  button.setVisible(shown);
  button.setEnabled(shown);
  if (!shown) button.setDefault(false);
}

// Gives `timer` the design's state; a new interval restarts a running timer.
void applyTimer(QTimer& timer, const DesignTimer& design) {
  if (timer.interval() != design.intervalMs) timer.setInterval(design.intervalMs);
  if (design.on && !timer.isActive()) timer.start();
  if (!design.on && timer.isActive()) timer.stop();
}

}  // namespace

SetupWindow::SetupWindow(SetupPlaces places, TaskLauncher& tasks, WindowControl& windows,
                         Dialogs& dialogs, Music& music, Navigation& navigation)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tasks_(tasks),
      windows_(windows),
      dialogs_(dialogs),
      music_(music),
      navigation_(navigation),
      package_(std::move(places)) {
  presentToScreenReaders(*this);
  setObjectName("UNZIP");
  setWindowTitle(fromCp1252(kSetupCaption));
  setWindowIcon(programIcon());
  setFixedSize(twipsSize(kWidth, kHeight));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});
  QPalette blue = palette();
  blue.setColor(QPalette::Window, kSetupBlue);
  setPalette(blue);
  setAutoFillBackground(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  auto* label2 = new QLabel(labelText(kSetupHeading), this);
  label2->setObjectName("Label2");
  label2->setGeometry(twipsRect(120, 120, 4215, 375));
  label2->setTextFormat(Qt::PlainText);
  setDesignFont(*label2, {DesignFace::sansSerif, 13.5});
  setDesignColors(*label2, Qt::white);

  // Each new status is announced: the unpacking's wait, the installer's end.
  statusLabel_ = new NoticeLabel(this);
  statusLabel_->setObjectName("Label1");
  statusLabel_->setGeometry(twipsRect(1080, 720, 6735, 2655));
  statusLabel_->setTextFormat(Qt::PlainText);
  statusLabel_->setWordWrap(true);
  statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  statusLabel_->setFrameShape(QFrame::Box);
  statusLabel_->setMargin(2);
  setDesignFont(*statusLabel_, {DesignFace::sansSerif, 13.5});
  setDesignColors(*statusLabel_, Qt::black, Qt::white);

  installButton_ = addButton(this, "Command1", kInstallCaption, twipsRect(1920, 4200, 1815, 495));
  dontInstallButton_ =
      addButton(this, "Command2", kDontInstallCaption, twipsRect(5280, 4200, 1815, 495));
  continueButton_ = addButton(this, "Command3", kContinueCaption, twipsRect(3600, 4320, 1815, 495));
  connect(installButton_, &QPushButton::clicked, this, &SetupWindow::install);
  connect(dontInstallButton_, &QPushButton::clicked, this, &SetupWindow::dontInstall);
  connect(continueButton_, &QPushButton::clicked, this, &SetupWindow::continueSetup);

  unpackTimer_ = formTimer(this, "Timer1");
  connect(unpackTimer_, &QTimer::timeout, this, &SetupWindow::startInstaller);
  pollTimer_ = formTimer(this, "Timer2");
  connect(pollTimer_, &QTimer::timeout, this, &SetupWindow::pollInstaller);
  showScreen();

  // A marker that cannot be written only means the setup shows again next time.
  static_cast<void>(writeInstallationMarker(package_.workingFolder()));
  music_.playMusic("Zax1.mid");
}

void SetupWindow::install() {
  const std::string_view message = installPressed(screen_, package_.startUnpacker(tasks_));
  showScreen();
  if (!message.empty()) dialogs_.messageBox(message);
}

void SetupWindow::startInstaller() {
  if (unpackerChecked(screen_, package_.unpackerEnd(tasks_)) == AfterUnpacking::unpackFailed) {
    showScreen();
    return;
  }
  unpackingTimeUp(screen_, package_.startInstaller(tasks_));
  showScreen();
}

void SetupWindow::pollInstaller() {
  const auto installerWindow = windows_.activateTask(screen_.installer);
  const PollOutcome outcome = zax::pollInstaller(screen_, installerWindow.has_value());
  // The window shows its new state before it comes forward with it.
  showScreen();
  if (outcome == PollOutcome::installerInFront) {
    windows_.sendKeys(*installerWindow, "{END}");
  } else {
    windows_.activateTitle(kSetupCaption);
  }
}

void SetupWindow::dontInstall() {
  const Answer answer =
      dialogs_.messageBox(kDontInstallQuestion, kDontInstallTitle, Buttons::yesNo, Icon::question);
  if (answer != Answer::yes) return;
  package_.removeAll(tasks_);
  finish(false);
}

void SetupWindow::continueSetup() {
  music_.stopMusic();
  package_.removeAll(tasks_);
  finish(true);
}

void SetupWindow::showScreen() {
  statusLabel_->setNotice(labelText(screen_.status));
  showButton(*installButton_, screen_.installButtonsShown);
  showButton(*dontInstallButton_, screen_.installButtonsShown);
  showButton(*continueButton_, screen_.continueShown);
  // "Continue Setup" shows alone: the keyboard goes to it, and Enter presses it.
  if (screen_.continueShown && !continueButton_->isDefault()) {
    continueButton_->setDefault(true);
    continueButton_->setFocus();
  }
  applyTimer(*unpackTimer_, screen_.timer1);
  applyTimer(*pollTimer_, screen_.timer2);
}

void SetupWindow::finish(bool firstRun) {
  finished_ = true;
  unpackTimer_->stop();
  pollTimer_->stop();
  hide();
  navigation_.firstRunSetupDone(firstRun);
}

void SetupWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  statusLabel_->announceOnceActive();
}

void SetupWindow::closeEvent(QCloseEvent* event) {
  if (!finished_) event->ignore();
}

}  // namespace zax
