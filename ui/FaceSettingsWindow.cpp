#include "ui/FaceSettingsWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "qtshared/ScreenReaders.h"
#include "ui/DesignLook.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace zax {
namespace {

struct SpeedOption {
  const char* name;
  const char* caption;
  double top;
  TalkingSpeed speed;
};
constexpr SpeedOption kSpeedOptions[] = {
    {"Option1", "Fast", 360, TalkingSpeed::fast},
    {"Option2", "Normal", 960, TalkingSpeed::normal},
    {"Option3", "Slow", 1560, TalkingSpeed::slow},
};

struct FaceOption {
  const char* name;
  const char* caption;
  double top;
  FaceStyle face;
};
constexpr FaceOption kFaceOptions[] = {
    {"Option4", "Computer", 360, FaceStyle::computer},
    {"Option5", "Zax's Eye", 960, FaceStyle::lens},
    {"Option6", "Eyes && Mouth", 1560, FaceStyle::drawn},
};

constexpr double kOptionWidth = 1455;
constexpr double kOptionHeight = 495;

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

// A picture the window holds out of sight, or an empty one: nothing a
// screen reader need tell of.
void heldPicture(QWidget* parent, const char* name, QRect geometry, const QImage& image) {
  auto* holder = new QLabel(parent);
  holder->setObjectName(name);
  holder->setGeometry(geometry);
  if (!image.isNull()) holder->setPixmap(QPixmap::fromImage(image));
  keepFromScreenReaders(*holder);
}

}  // namespace

FaceSettingsWindow::FaceSettingsWindow(FaceSettings& settings, Navigation& navigation)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      settings_(settings),
      navigation_(navigation) {
  presentToScreenReaders(*this);
  setObjectName("Form10");
  setWindowTitle("Face Settings");
  setFixedSize(twipsSize(7470, 2835));
  move(twipsPoint(1110, 1860));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});

  const qreal ratio = devicePixelRatioF();
  const QSize lensSize = twipsSize(2025, 1860);
  computer_ = computerPicture(twipsSize(2120, 1935), ratio);
  lens_ = lensPicture(1, lensSize, ratio);
  drawnFace_ = drawnFacePicture(lensSize, ratio);

  QGroupBox* speeds = frame(this, "Frame1", "Talking Speed", twipsRect(120, 120, 1815, 2175));
  for (const SpeedOption& row : kSpeedOptions) {
    auto* button = new QRadioButton(QString::fromUtf8(row.caption), speeds);
    button->setObjectName(row.name);
    button->setGeometry(twipsRect(240, row.top, kOptionWidth, kOptionHeight));
    connect(button, &QRadioButton::clicked, this, [this, row] { chooseSpeed(row.speed); });
  }
  QGroupBox* faces = frame(this, "Frame2", "Face", twipsRect(2520, 120, 3975, 2175));
  for (const FaceOption& row : kFaceOptions) {
    auto* button = new QRadioButton(QString::fromUtf8(row.caption), faces);
    button->setObjectName(row.name);
    button->setGeometry(twipsRect(240, row.top, kOptionWidth, kOptionHeight));
    connect(button, &QRadioButton::clicked, this, [this, row] { chooseFace(row.face); });
  }
  preview_ = new QLabel(faces);
  preview_->setObjectName("Image1");
  preview_->setGeometry(twipsRect(1800, 240, 2055, 1815));
  preview_->setFrameStyle(QFrame::Box | QFrame::Plain);
  preview_->setScaledContents(true);
  preview_->setAccessibleName("Preview of the face");

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Command1");
  ok->setGeometry(twipsRect(6600, 240, 615, 375));
  setDesignFont(*ok, {DesignFace::sansSerif, 9.75, true});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // The pictures the options show, held out of sight.
  heldPicture(this, "Computer", twipsRect(7600, 0, 855, 855), computer_);
  heldPicture(this, "Image2", QRect(twipsPoint(7600, 900), lensSize), lens_);
  heldPicture(this, "Image3", QRect(twipsPoint(7600, 2800), lensSize), drawnFace_);
  heldPicture(this, "Image4", twipsRect(6960, 2040, 375, 735), {});

  showSettings();
}

QRadioButton* FaceSettingsWindow::option(TalkingSpeed speed) const {
  for (const SpeedOption& row : kSpeedOptions) {
    if (row.speed == speed) return findChild<QRadioButton*>(row.name);
  }
  return nullptr;
}

QRadioButton* FaceSettingsWindow::option(FaceStyle face) const {
  for (const FaceOption& row : kFaceOptions) {
    if (row.face == face) return findChild<QRadioButton*>(row.name);
  }
  return nullptr;
}

void FaceSettingsWindow::applyFaceIni() {
  // A file that cannot be written leaves the settings in force for this run.
  static_cast<void>(settings_.load());
  showSettings();
  // The window opens on the speed in force, not on the first option.
  option(settings_.speed())->setFocus();
  navigation_.faceSettingsChanged();
}

void FaceSettingsWindow::chooseSpeed(TalkingSpeed speed) {
  static_cast<void>(settings_.choose(speed));  // as above
  showSettings();
}

void FaceSettingsWindow::chooseFace(FaceStyle face) {
  static_cast<void>(settings_.choose(face));  // as above
  showSettings();
  navigation_.faceSettingsChanged();
}

void FaceSettingsWindow::showSettings() {
  option(settings_.speed())->setChecked(true);
  option(settings_.face())->setChecked(true);
  preview_->setPixmap(QPixmap::fromImage(previewOf(settings_.face())));
}

const QImage& FaceSettingsWindow::previewOf(FaceStyle face) const {
  switch (face) {
    case FaceStyle::lens: return lens_;
    case FaceStyle::drawn: return drawnFace_;
    case FaceStyle::computer: break;
  }
  return computer_;
}

}  // namespace zax
