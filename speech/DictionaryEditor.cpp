#include "DictionaryEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "qtshared/ScreenReaders.h"

namespace cliptalk {

DictionaryEditor::DictionaryEditor(std::filesystem::path file, QWidget* parent)
    : QWidget(parent, Qt::Window), file_(std::move(file)) {
  zax::presentToScreenReaders(*this);
  setWindowTitle(kEditorTitle);
  setObjectName("DictionaryEditor");
  entries_ = new QTreeWidget(this);
  entries_->setObjectName("entryList");
  entries_->setAccessibleName(tr("Dictionary"));
  entries_->setHeaderLabels({tr("Word"), tr("Say it as")});
  entries_->setRootIsDecorated(false);
  entries_->header()->setSectionResizeMode(QHeaderView::Stretch);
  word_ = new QLineEdit(this);
  word_->setObjectName("wordEdit");
  saying_ = new QLineEdit(this);
  saying_->setObjectName("sayingEdit");
  setButton_ = new QPushButton(tr("&Add or Change"), this);
  setButton_->setObjectName("setButton");
  removeButton_ = new QPushButton(tr("&Remove"), this);
  removeButton_->setObjectName("removeButton");
  auto* closeButton = new QPushButton(tr("&Close"), this);
  closeButton->setObjectName("closeButton");

  auto* fields = new QFormLayout;
  fields->addRow(tr("&Word:"), word_);
  fields->addRow(tr("&Say it as:"), saying_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(setButton_);
  buttons->addWidget(removeButton_);
  buttons->addStretch();
  buttons->addWidget(closeButton);
  layout_ = new QVBoxLayout(this);
  layout_->addWidget(entries_, 1);
  layout_->addLayout(fields);
  layout_->addLayout(buttons);
  resize(420, 360);

  connect(setButton_, &QPushButton::clicked, this, &DictionaryEditor::setEntry);
  connect(saying_, &QLineEdit::returnPressed, this, &DictionaryEditor::setEntry);
  connect(removeButton_, &QPushButton::clicked, this, &DictionaryEditor::removeEntry);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  // Esc closes it as Close does; every change is saved already.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  connect(entries_, &QTreeWidget::currentItemChanged, this, &DictionaryEditor::entryChosen);
  reload();
}

void DictionaryEditor::reload() {
  if (const auto error = loadDictionary(file_, dictionary_, &cut_)) {
    QMessageBox::warning(this, kEditorTitle, QString::fromStdString(*error));
  }
  showCutNotice(cut_);
  showEntries();
}

// The notice is there only while it is true: a hidden label would still be
// in the window as a screen reader sees it.
void DictionaryEditor::showCutNotice(bool cut) {
  delete cutNotice_;
  cutNotice_ = nullptr;
  entries_->setAccessibleDescription(QString());
  if (!cut) return;
  cutNotice_ = new QLabel(
      tr("This file holds more than a dictionary may (%1 entries, %2 MB): only its first %3 "
         "entries are read. A change saved here keeps the whole file as %4.")
          .arg(kMostDictionaryEntries)
          .arg(kMostDictionaryBytes >> 20)
          .arg(dictionary_.entries().size())
          .arg(QString::fromStdString(backupFile().filename().string())),
      this);
  cutNotice_->setObjectName("cutNotice");
  cutNotice_->setWordWrap(true);
  layout_->insertWidget(0, cutNotice_);
  // A screen reader says it as the list takes the focus.
  entries_->setAccessibleDescription(cutNotice_->text());
}

std::filesystem::path DictionaryEditor::backupFile() const {
  return std::filesystem::path(file_).concat(".bak");
}

void DictionaryEditor::setEntry() {
  const QString word = word_->text().trimmed();
  if (word.isEmpty()) {
    QMessageBox::information(this, kEditorTitle, tr("Type the word to say differently."));
    word_->setFocus();
    return;
  }
  const std::string saying = saying_->text().trimmed().toStdString();
  if (word.toStdString().size() > kLongestWord || saying.size() > kLongestSaying) {
    QMessageBox::information(this, kEditorTitle,
                             tr("A word may be at most %1 bytes long, and its saying %2 "
                                "(a letter beyond A to Z takes two or three).")
                                 .arg(kLongestWord)
                                 .arg(kLongestSaying));
    return;
  }
  if (!dictionary_.set(word.toStdString(), saying)) {
    QMessageBox::information(this, kEditorTitle, tr("A word and its saying fit on one line."));
    return;
  }
  save();
}

void DictionaryEditor::removeEntry() {
  if (!dictionary_.remove(word_->text().toStdString())) {
    QMessageBox::information(this, kEditorTitle,
                             tr("\"%1\" is not in the dictionary.").arg(word_->text()));
    return;
  }
  word_->clear();
  saying_->clear();
  save();
}

void DictionaryEditor::entryChosen() {
  const QTreeWidgetItem* item = entries_->currentItem();
  if (!item) return;
  word_->setText(item->text(0));
  saying_->setText(item->text(1));
}

// A failed save keeps the old file whole; the entry stays on screen so the
// user can try again. A file that was cut is kept whole first, by its new
// name: nothing the user had is lost for being past the bound.
void DictionaryEditor::save() {
  if (cut_) {
    std::error_code error;
    std::filesystem::rename(file_, backupFile(), error);
    if (error) {
      QMessageBox::warning(this, kEditorTitle,
                           tr("The dictionary could not be saved: its whole file could not be "
                              "kept as %1 first.\n%2")
                               .arg(QString::fromStdString(backupFile().string()),
                                    QString::fromStdString(error.message())));
      return;
    }
    cut_ = false;
    showCutNotice(false);
  }
  if (const auto error = saveDictionary(file_, dictionary_)) {
    QMessageBox::warning(
        this, kEditorTitle,
        tr("The dictionary could not be saved.\n%1").arg(QString::fromStdString(*error)));
  }
  showEntries();
}

void DictionaryEditor::showEntries() {
  const QString chosen = word_->text().trimmed();
  entries_->blockSignals(true);
  entries_->clear();
  for (const auto& entry : dictionary_.entries()) {
    auto* item = new QTreeWidgetItem(
        entries_, {QString::fromStdString(entry.word), QString::fromStdString(entry.saying)});
    if (item->text(0).compare(chosen, Qt::CaseInsensitive) == 0) entries_->setCurrentItem(item);
  }
  entries_->blockSignals(false);
}

}  // namespace cliptalk
