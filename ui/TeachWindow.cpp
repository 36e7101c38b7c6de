#include "ui/TeachWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "knowledge/Teaching.h"
#include "qtshared/ScreenReaders.h"
#include "ui/DesignLook.h"
#include "ui/FormControls.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr std::string_view kHelpTitle = "Help for ZAX's learning Routine";

// Each line of the help ends with a line feed, the last one too.
constexpr std::string_view kHelpLines[] = {
    "You can teach Omni ZAX a responce for your sentence.  Just",
    "type in a responce you think ZAX should have said.  Example:",
    "",
    "   You type to ZAX:",
    "      Rover ran away",
    "   ZAX doesn't understand so you teach ZAX to respond: ",
    "      That's too bad.  Where do you think he went?",
    "",
    "Now you have to tell ZAX if this is a sentence or a phrase.",
    "Using the example above if you said to ZAX it is a phrase, ZAX",
    "would also respond the same responce for:",
    "      Rover ran away and I'm worried.",
    "      I think Rover ran away again.",
    "      ogoeorrkkrkjtRover ran awaydflkkjfkffkfk",
    "",
    "If you said it was a sentence ZAX will only respond to:",
    "      Rover ran away",
    "but not to:",
    "      Rover ran away and I'm worried.",
    "      I think Rover ran away again.",
    "      ogoeorrkkrkjtRover ran awaydflkkjfkffkfk",
};

constexpr double kWidth = 6960;
constexpr double kHeight = 3120;

// OK is the default button: Enter presses it unless the focus is on
// another button, which Enter then presses (qtshared/EnterKey.h).
QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  return formButton(parent, name, QString::fromUtf8(caption), geometry);
}

}  // namespace

TeachWindow::TeachWindow(std::filesystem::path folder, Dialogs& dialogs, Navigation& navigation,
                         std::string teachInput, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      folder_(std::move(folder)),
      dialogs_(dialogs),
      navigation_(navigation),
      teachInput_(std::move(teachInput)) {
  presentToScreenReaders(*this);
  setObjectName("FRMLRN");
  setWindowTitle("Teach ZAX");
  setWindowIcon(programIcon());
  setFixedSize(twipsSize(kWidth, kHeight));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});

  heading_ =
      formLabel(this, "Label1",
                "What do you want ZAX's responce to be for: ", twipsRect(120, 120, 6720, 285));
  setDesignFont(*heading_, {DesignFace::sansSerif, 9.75, true});

  QLabel* userLabel = formLabel(this, "Label2", "User types:", twipsRect(120, 540, 1215, 255));
  userTypes_ = formTextBox(this, "Text1", twipsRect(1320, 480, 5520, 375));
  userLabel->setBuddy(userTypes_);
  QLabel* zaxLabel = formLabel(this, "Label3", "ZAX types:", twipsRect(120, 1020, 1215, 255));
  zaxTypes_ = formTextBox(this, "Text2", twipsRect(1320, 960, 5520, 375));
  zaxLabel->setBuddy(zaxTypes_);

  // Neither option is chosen at first: no choice stores a sentence record.
  auto* frame = new QGroupBox("Is this a responce to a Sentence or Phrase?", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(twipsRect(120, 1440, 4215, 855));
  auto* sentence = new QRadioButton("Sentence", frame);
  sentence->setObjectName("Option1");
  sentence->setGeometry(twipsRect(240, 360, 1335, 375));
  phrase_ = new QRadioButton("Phrase", frame);
  phrase_->setObjectName("Option2");
  phrase_->setGeometry(twipsRect(1920, 360, 1335, 375));

  QPushButton* ok = button(this, "Command1", "OK", twipsRect(4560, 1500, 1095, 375));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TeachWindow::ok);
  QPushButton* cancel = button(this, "Command2", "Cancel", twipsRect(5760, 1500, 1095, 375));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  QPushButton* helpButton = button(this, "Command3", "Help", twipsRect(4560, 1920, 2295, 375));
  connect(helpButton, &QPushButton::clicked, this, &TeachWindow::help);

  QPushButton* edit =
      button(this, "Command4", "Edit Zax's Knowledge File", twipsRect(120, 2520, 2775, 420));
  connect(edit, &QPushButton::clicked, this, &TeachWindow::editKnowledgeFile);
  QLabel* note = formLabel(this, "Label4", "<- CLICK HERE TO EDIT WHAT YOU TAUGHT ME",
                           twipsRect(3000, 2595, 3840, 285));
  setDesignColors(*note, paletteColor(12));
}

void TeachWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  userTypes_->setText(fromCp1252(teachInput_));
  // The heading ends where the sentence taught would follow it: a screen
  // reader, which reads the heading as the window opens, hears it whole.
  heading_->setAccessibleName(heading_->text() + userTypes_->text());
  heading_->setAccessibleDescription(userTypes_->text());
  zaxTypes_->setFocus();
}

void TeachWindow::ok() {
  const TaughtRecord taught =
      teachReplyRecord(folder_, toCp1252(userTypes_->text()), toCp1252(zaxTypes_->text()),
                       phrase_->isChecked() ? TaughtKind::phrase : TaughtKind::sentence);
  // A LEARN.DAT that cannot be written loses the record quietly; the reply
  // is shown all the same.
  zaxTypes_->setText(fromCp1252(taught.reply));
  teachReply_ = taught.reply;
  accept();
}

void TeachWindow::help() {
  std::string text;
  for (const std::string_view line : kHelpLines) {
    text += line;
    text += '\n';
  }
  dialogs_.messageBox(text, kHelpTitle);
}

void TeachWindow::editKnowledgeFile() {
  navigation_.showKnowledgeEditor();
  reject();
}

}  // namespace zax
