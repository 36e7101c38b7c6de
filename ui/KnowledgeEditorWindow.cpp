#include "ui/KnowledgeEditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/DesignLook.h"
#include "ui/DesktopSession.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace zax {
namespace {

constexpr double kWidth = 7440;
constexpr double kHeight = 2700;

constexpr const char* kAcceptNote =
    "NOTE: A CHANGE IS SAVED ONLY WHEN YOU CLICK \"Accept Entry\".";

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

QLabel* label(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* shown = new QLabel(QString::fromUtf8(text), parent);
  shown->setObjectName(name);
  shown->setGeometry(geometry);
  shown->setTextFormat(Qt::PlainText);
  return shown;
}

QLineEdit* box(QWidget* parent, const char* name, QRect geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(geometry);
  setDesignColors(*edit, Qt::black, Qt::white);
  return edit;
}

}  // namespace

KnowledgeEditorWindow::KnowledgeEditorWindow(DesktopSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(session.folder(), session.dialogs()) {
  setObjectName("EDITKNOW");
  setWindowTitle("EDIT ZAX'S KNOWLEDGE FILE");
  setWindowIcon(programIcon());
  setFixedSize(twipsSize(kWidth, kHeight));
  setDesignFont(*this, {DesignFace::sansSerif, 8.25, true});

  label(this, "Label1", "User Types: ", twipsRect(120, 180, 1335, 255));
  userTypes_ = box(this, "Text1", twipsRect(1560, 120, 5760, 375));
  label(this, "Label2", "Zax responds: ", twipsRect(120, 660, 1335, 255));
  zaxResponds_ = box(this, "Text2", twipsRect(1560, 600, 5760, 375));

  label(this, "Label3", "ENTRY:", twipsRect(120, 1140, 735, 255));
  entryNumber_ = label(this, "Label4", "", twipsRect(900, 1140, 855, 255));
  phrase_ = new QRadioButton("Phrase", this);
  phrase_->setObjectName("Option1");
  phrase_->setGeometry(twipsRect(3000, 1080, 1215, 375));
  sentence_ = new QRadioButton("Sentence", this);
  sentence_->setObjectName("Option2");
  sentence_->setGeometry(twipsRect(4440, 1080, 1335, 375));

  for (const ButtonRow& row : kButtons) {
    auto* pressed = new QPushButton(QString::fromUtf8(row.caption), this);
    pressed->setObjectName(row.name);
    pressed->setGeometry(twipsRect(row.left, row.top, kButtonWidth, kButtonHeight));
    pressed->setAutoDefault(false);
    connect(pressed, &QPushButton::clicked, this, [this, row] { run(row.operation); });
  }
  QLabel* note = label(this, "Label5", kAcceptNote, twipsRect(1560, 2100, 4200, 420));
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
  showEntry();
  return true;
}

void KnowledgeEditorWindow::run(void (KnowledgeEditor::*operation)()) {
  (editor_.*operation)();
  showEntry();
}

void KnowledgeEditorWindow::showEntry() {
  if (!editor_.isOpen()) {
    accept();
    return;
  }
  const EditorEntry& entry = editor_.entry();
  // setText would put the cursor at the end even when nothing changed.
  if (userTypes_->text() != fromCp1252(entry.trigger)) userTypes_->setText(fromCp1252(entry.trigger));
  if (zaxResponds_->text() != fromCp1252(entry.reply)) zaxResponds_->setText(fromCp1252(entry.reply));
  phrase_->setChecked(entry.phrase);
  sentence_->setChecked(!entry.phrase);
  entryNumber_->setText(QString::number(editor_.entryNumber()));
}

void KnowledgeEditorWindow::done(int result) {
  if (editor_.isOpen()) editor_.finish();
  QDialog::done(result);
}

}  // namespace zax
