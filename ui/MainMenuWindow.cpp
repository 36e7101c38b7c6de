#include "ui/MainMenuWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <system_error>
#include <tuple>
#include <utility>

#include "app/ExitStatus.h"
#include "platform/Speech.h"
#include "platform/StartupTiming.h"
#include "qtshared/Notices.h"
#include "qtshared/ScreenReaders.h"
#include "speechclient/SpeechProgram.h"
#include "ui/DesignLook.h"
#include "ui/FormControls.h"
#include "ui/Pictures.h"
#include "ui/StrokePainter.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr double kWidth = 7935;
constexpr double kHeight = 5580;
constexpr int kIntroMs = 100;
constexpr int kFadeMs = 100;
constexpr int kBringBackMs = 600;
constexpr int kExitMs = 1862;

QRectF boxRect(const TwipsBox& box) {
  return {box.left / kTwipsPerPixel, box.top / kTwipsPerPixel, box.width / kTwipsPerPixel,
          box.height / kTwipsPerPixel};
}

}  // namespace

MainMenuWindow::MainMenuWindow(Music& music, ConversationState& state, Random& animationRandom,
                               PersonaWords& words, WindowControl& windows, Navigation& navigation)
    : music_(music),
      state_(state),
      animationRandom_(animationRandom),
      words_(words),
      windows_(windows),
      navigation_(navigation) {
  presentToScreenReaders(*this);
  setObjectName("Form2");
  setWindowTitle("Omni ZAX");
  setWindowIcon(programIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(twipsSize(kWidth, kHeight));
  move(twipsPoint(75, 375));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});

  const qreal ratio = devicePixelRatioF();
  canvas_ = QImage(size() * ratio, QImage::Format_RGB32);
  canvas_.setDevicePixelRatio(ratio);
  canvas_.fill(Qt::black);
  // The title and the lens are drawn at their final size and shrunk while
  // they grow. They are drawn on a thread of their own while the window is
  // built and shown, for the title's font is the program's first: finding
  // it reads the system's font settings. The first paint takes them.
  auto drawPictures = [titleSize = twipsSize(2100, 1080), lensSize = twipsSize(3400, 3400), ratio] {
    QImage lens = lensPicture(3, lensSize, ratio);  // first: it needs no font
    auto pictures = std::make_pair(titlePicture(titleSize, ratio), std::move(lens));
    startupMark("main menu: title and lens drawn");
    return pictures;
  };
  try {
    picturesBeingDrawn_ = std::async(std::launch::async, drawPictures);
  } catch (const std::system_error&) {
    // No thread to be had: drawn here and now.
    std::tie(title_, lens_) = drawPictures();
  }

  connect(addButton("COMMAND1", "&New Person", 480), &QPushButton::clicked, this,
          &MainMenuWindow::newPerson);
  connect(addButton("Command6", "&Load Person", 1320), &QPushButton::clicked, this,
          &MainMenuWindow::loadPerson);
  connect(addButton("Command5", "&About Omni ZAX", 2160), &QPushButton::clicked, this,
          &MainMenuWindow::about);
  connect(addButton("Command2", "&Help", 3000), &QPushButton::clicked, this, &MainMenuWindow::help);
  connect(addButton("Command3", "E&xit Omni ZAX", 3840), &QPushButton::clicked, this,
          &MainMenuWindow::exitProgram);

  omniLabel_ = new QLabel("Omni", this);
  omniLabel_->setObjectName("Label2");
  omniLabel_->setGeometry(twipsRect(3600, 360, 2295, 855));
  omniLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setDesignFont(*omniLabel_, {DesignFace::serif, 48, true, true});
  setDesignColors(*omniLabel_, Qt::black);
  omniLabel_->hide();
  notice_ = new NoticeLabel(this);
  notice_->setObjectName("Notice");
  notice_->hide();

  introTimer_ = formTimer(this, "Timer1", kIntroMs);
  connect(introTimer_, &QTimer::timeout, this, &MainMenuWindow::introTick);
  fadeTimer_ = formTimer(this, "Timer2", kFadeMs);
  connect(fadeTimer_, &QTimer::timeout, this, &MainMenuWindow::fadeTick);
  bringBackTimer_ = formTimer(this, "Timer3", kBringBackMs);
  bringBackTimer_->setSingleShot(true);
  connect(bringBackTimer_, &QTimer::timeout, this, [this] { windows_.activateTitle("Omni ZAX"); });
  exitTimer_ = formTimer(this, "Timer4", kExitMs);
  exitTimer_->setSingleShot(true);
  exitTimer_->setTimerType(Qt::PreciseTimer);
  connect(exitTimer_, &QTimer::timeout, this, [this] {
    exitTimerRan_ = true;
    finishExit();
  });
}

QPushButton* MainMenuWindow::addButton(const char* name, const char* caption, double top) {
  QPushButton* button =
      formButton(this, name, QString::fromUtf8(caption), twipsRect(240, top, 2800, 400));
  setDesignFont(*button, {DesignFace::serif, 13.5, true});
  return button;
}

void MainMenuWindow::startIntro(bool firstRun) {
  firstRun_ = firstRun;
  introTimer_->start();
}

void MainMenuWindow::speechProgramStarted(TaskId process) {
  speechProcess_ = process;
  bringBackTimer_->start();
}

void MainMenuWindow::activated() {
  music_.stopMusic();
  state_.resetForMainMenu();
  music_.playMusic("zax2.mid");
  draw(scatterStars(animationRandom_, kWidth, kHeight));
}

void MainMenuWindow::draw(const Strokes& strokes) {
  QPainter painter(&canvas_);
  paintStrokes(painter, strokes);
  update();
}

void MainMenuWindow::introTick() {
  const IntroTick tick = zax::introTick(intro_, kWidth, kHeight);
  draw({tick.figure});
  if (!tick.finished) return;
  introTimer_->stop();
  if (isVisible() && isEnabled()) {
    words_.greet(introGreeting(firstRun_), *notice_,
                 QString::fromLatin1(introGreetingForKeys(firstRun_)));
  }
  labelFade_ = 0;
  fadeTimer_->start();
}

void MainMenuWindow::fadeTick() {
  omniLabel_->hide();
  if (zax::fadeTick(labelFade_)) fadeTimer_->stop();
  setDesignColors(*omniLabel_, QColor(labelFade_, 0, 0));
  omniLabel_->show();
}

void MainMenuWindow::takePictures() {
  if (picturesBeingDrawn_.valid()) std::tie(title_, lens_) = picturesBeingDrawn_.get();
}

void MainMenuWindow::paintEvent(QPaintEvent*) {
  if (!painted_) startupMark("main menu: first paint begins");
  takePictures();
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), canvas_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(boxRect(intro_.title), title_);
  painter.drawImage(boxRect(intro_.lens), lens_);
  if (!painted_) startupMark("main menu: first paint ends");
  painted_ = true;
}

void MainMenuWindow::closeEvent(QCloseEvent* event) {
  // Closing the main menu is leaving the program, the Exit button's way.
  event->ignore();
  const bool exiting = !findChild<QPushButton*>("Command3")->isEnabled();
  if (isEnabled() && !exiting) exitProgram();
}

void MainMenuWindow::newPerson() { navigation_.openNewPerson(); }

void MainMenuWindow::loadPerson() { navigation_.loadPersonFromMainMenu(); }

void MainMenuWindow::about() { navigation_.showAbout(*this); }

void MainMenuWindow::help() { navigation_.openHelp(); }

// Our speech program is asked to close, over the bus. Only one that does not
// take the request (an outside one) is closed with the keys of old: its
// window brought forward now, the keys typed when the exit timer runs.
void MainMenuWindow::exitProgram() {
  music_.stopMusic();
  for (const char* name : {"COMMAND1", "Command2", "Command3", "Command5", "Command6"}) {
    findChild<QPushButton*>(name)->setEnabled(false);
  }
  exitTimer_->start();
  words_.voice().quitSpeechProgram([this](QuitOutcome outcome) {
    speechQuit_ = outcome;
    if (outcome == QuitOutcome::refused) {
      speechWindow_ = bringSpeechProgramForward(windows_, speechProcess_);
    }
    finishExit();
  });
}

void MainMenuWindow::finishExit() {
  if (!exitTimerRan_ || !speechQuit_) return;
  if (*speechQuit_ == QuitOutcome::refused) closeSpeechProgram(windows_, speechWindow_);
  navigation_.endProgram(kExitNormal);
}

}  // namespace zax
