#include "ui/AboutWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "qtshared/ScreenReaders.h"
#include "ui/DesignLook.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr const char* kCredit = "Written by Dorian Quillfeather.  Copyright 1997.";

constexpr const char* kNamesake =
    "ZAX was the name of a tin robot that the author was given as a boy.  It could only roll "
    "forward and blink its one red eye, but he talked to it for hours anyway, and it never "
    "once talked back.\n\n"
    "Omni ZAX was written to make up for that: a computer friend that listens, answers, "
    "remembers how you treated it, and learns what you teach it.  Be nice to it.";

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  presentToScreenReaders(*this);
  setObjectName("Form9");
  setWindowTitle("About Omni ZAX");
  setWindowIcon(programIcon());
  setFixedSize(twipsSize(6480, 4935));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});

  auto* frame = new QGroupBox("Omni ZAX Version 5", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(twipsRect(120, 120, 6240, 975));
  setDesignFont(*frame, {DesignFace::serif, 13.5, true});

  auto* credit = new QLabel(kCredit, frame);
  credit->setObjectName("Label1");
  credit->setGeometry(twipsRect(240, 480, 5760, 375));
  setDesignFont(*credit, {DesignFace::sansSerif, 8.25, true});
  setDesignColors(*credit, paletteColor(8));
  credit->setAlignment(Qt::AlignCenter);

  auto* namesake = new QLabel(kNamesake, this);
  namesake->setObjectName("Label2");
  namesake->setGeometry(twipsRect(120, 1215, 6240, 2835));
  namesake->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  namesake->setWordWrap(true);
  namesake->setMargin(6);
  namesake->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  namesake->setTextFormat(Qt::PlainText);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Command1");
  ok->setGeometry(twipsRect(2640, 4230, 1200, 420));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zax
