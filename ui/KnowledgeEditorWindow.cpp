#include "ui/KnowledgeEditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "qtshared/Notices.h"
#include "qtshared/ScreenReaders.h"
#include "ui/DesignLook.h"
#include "ui/FormControls.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr double kWidth = 7440;
constexpr double kHeight = 2700;

constexpr const char* kAcceptNote = "NOTE: A CHANGE IS SAVED ONLY WHEN YOU CLICK \"Accept Entry\".";

struct ButtonRow {
  const char* name;
  const char* caption;
  double left;
  double top;
  void (KnowledgeEditor::*operation)();
};
constexpr ButtonRow kButtons[] = {
    {"Command1", "<-Previous", 120, 1560, &KnowledgeEditor::previous},
    {"Command2", "Next->", 1560, 1560, &KnowledgeEditor::next},
    {"Command4", "Accept Entry", 3000, 1560, &KnowledgeEditor::acceptEntry},
    {"Command5", "Delete Entry", 4440, 1560, &KnowledgeEditor::deleteEntry},
    {"Command6", "Delete ALL", 5880, 1560, &KnowledgeEditor::deleteAll},
    {"Command3", "Finish", 120, 2100, &KnowledgeEditor::finish},
    {"Command7", "HELP", 5880, 2100, &KnowledgeEditor::help},
};
constexpr double kButtonWidth = 1335;
constexpr double kButtonHeight = 420;

}  // namespace

KnowledgeEditorWindow::KnowledgeEditorWindow(const std::filesystem::path& folder, Dialogs& dialogs,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(folder, dialogs) {
  presentToScreenReaders(*this);
  setObjectName("EDITKNOW");
  setWindowTitle("EDIT ZAX'S KNOWLEDGE FILE");
  setWindowIcon(programIcon());
  setFixedSize(twipsSize(kWidth, kHeight));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});

  QLabel* userLabel = formLabel(this, "Label1", "User Types: ", twipsRect(120, 180, 1335, 255));
  userTypes_ = formTextBox(this, "Text1", twipsRect(1560, 120, 5760, 375));
  userLabel->setBuddy(userTypes_);
  QLabel* zaxLabel = formLabel(this, "Label2", "Zax responds: ", twipsRect(120, 660, 1335, 255));
  zaxResponds_ = formTextBox(this, "Text2", twipsRect(1560, 600, 5760, 375));
  zaxLabel->setBuddy(zaxResponds_);

  // To a screen reader the number says "ENTRY: 3 OF 6" itself (see showEntry).
  keepFromScreenReaders(*formLabel(this, "Label3", "ENTRY:", twipsRect(120, 1140, 735, 255)));
  entryNumber_ = new NoticeLabel(this);
  entryNumber_->setObjectName("Label4");
  entryNumber_->setGeometry(twipsRect(900, 1140, 855, 255));
  phrase_ = new QRadioButton("Phrase", this);
  phrase_->setObjectName("Option1");
  phrase_->setGeometry(twipsRect(3000, 1080, 1215, 375));
  sentence_ = new QRadioButton("Sentence", this);
  sentence_->setObjectName("Option2");
  sentence_->setGeometry(twipsRect(4440, 1080, 1335, 375));

  for (const ButtonRow& row : kButtons) {
    QPushButton* pressed = formButton(this, row.name, QString::fromUtf8(row.caption),
                                      twipsRect(row.left, row.top, kButtonWidth, kButtonHeight));
    pressed->setAutoDefault(false);
    connect(pressed, &QPushButton::clicked, this, [this, row] { run(row.operation); });
  }
  QLabel* note = formLabel(this, "Label5", kAcceptNote, twipsRect(1560, 2100, 4200, 420));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignCenter);
  setDesignColors(*note, paletteColor(12));

  // Only the user's own changes go to the editor here; showing a record
  // marks the entry changed inside the editor itself.
  connect(userTypes_, &QLineEdit::textEdited, this,
          [this](const QString& text) { editor_.setTrigger(toCp1252(text)); });
  connect(zaxResponds_, &QLineEdit::textEdited, this,
          [this](const QString& text) { editor_.setReply(toCp1252(text)); });
  connect(phrase_, &QRadioButton::clicked, this, [this] { editor_.choosePhrase(true); });
  connect(sentence_, &QRadioButton::clicked, this, [this] { editor_.choosePhrase(false); });
}

bool KnowledgeEditorWindow::load() {
  if (!editor_.open()) return false;
  showEntry(false);
  return true;
}

void KnowledgeEditorWindow::run(void (KnowledgeEditor::*operation)()) {
  (editor_.*operation)();
  // Even a record that stays (a beep at the last) is told again: the
  // focus stays on the button, and the number is all that is heard.
  showEntry(true);
}

void KnowledgeEditorWindow::showEntry(bool announced) {
  if (!editor_.isOpen()) {
    accept();
    return;
  }
  const EditorEntry& entry = editor_.entry();
  // setText would put the cursor at the end even when nothing changed.
  const QString trigger = fromCp1252(entry.trigger);
  const QString reply = fromCp1252(entry.reply);
  if (userTypes_->text() != trigger) userTypes_->setText(trigger);
  if (zaxResponds_->text() != reply) zaxResponds_->setText(reply);
  phrase_->setChecked(entry.phrase);
  sentence_->setChecked(!entry.phrase);
  entryNumber_->setText(QString::number(editor_.entryNumber()));
  entryNumber_->setAccessibleName(
      QString("ENTRY: %1 OF %2").arg(editor_.entryNumber()).arg(editor_.entryCount()));
  entryNumber_->setAccessibleDescription((entry.phrase ? "Phrase: " : "Sentence: ") + trigger);
  if (announced) entryNumber_->announce();
}

void KnowledgeEditorWindow::done(int result) {
  if (editor_.isOpen()) editor_.finish();
  QDialog::done(result);
}

}  // namespace zax
