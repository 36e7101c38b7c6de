#include "ui/SetupWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "ui/DesignLook.h"
#include "ui/DesktopSession.h"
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

SetupWindow::SetupWindow(DesktopSession& session, SetupPlaces places)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      package_(std::move(places)) {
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

  statusLabel_ = new QLabel(this);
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
  session_.music().playMusic("Zax1.mid");
}

void SetupWindow::install() {
  const std::string_view message =
      installPressed(screen_, package_.startUnpacker(session_.tasks()));
  showScreen();
  if (!message.empty()) session_.dialogs().messageBox(message);
}

void SetupWindow::startInstaller() {
  TaskLauncher& tasks = session_.tasks();
  if (unpackerChecked(screen_, package_.unpackerEnd(tasks)) == AfterUnpacking::unpackFailed) {
    showScreen();
    return;
  }
  unpackingTimeUp(screen_, package_.startInstaller(tasks));
  showScreen();
}

void SetupWindow::pollInstaller() {
  WindowControl& windows = session_.windowControl();
  const auto installerWindow = windows.activateTask(screen_.installer);
  const PollOutcome outcome = zax::pollInstaller(screen_, installerWindow.has_value());
  // The window shows its new state before it comes forward with it.
  showScreen();
  if (outcome == PollOutcome::installerInFront) {
    windows.sendKeys(*installerWindow, "{END}");
  } else {
    windows.activateTitle(kSetupCaption);
  }
}

void SetupWindow::dontInstall() {
  const Answer answer = session_.dialogs().messageBox(kDontInstallQuestion, kDontInstallTitle,
                                                      Buttons::yesNo, Icon::question);
  if (answer != Answer::yes) return;
  package_.removeAll(session_.tasks());
  finish();
}

void SetupWindow::continueSetup() {
  session_.music().stopMusic();
  package_.removeAll(session_.tasks());
  session_.firstRun = true;
  finish();
}

void SetupWindow::showScreen() {
  statusLabel_->setText(labelText(screen_.status));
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

void SetupWindow::finish() {
  finished_ = true;
  unpackTimer_->stop();
  pollTimer_->stop();
  hide();
  session_.firstRunSetupDone();
}

void SetupWindow::closeEvent(QCloseEvent* event) {
  if (!finished_) event->ignore();
}

}  // namespace zax
