#pragma once
// EDITKNOW, the knowledge editor: pages through the records of LEARN.DAT one
// at a time and changes or deletes them. The window copies its boxes into
// the editor's operations and shows the record they leave shown.

#include <QDialog>
#include <QPointer>

#include <filesystem>

#include "base/Dialogs.h"
#include "knowledge/KnowledgeEditor.h"

class QLineEdit;
class QRadioButton;

namespace zax {

class NoticeLabel;

class KnowledgeEditorWindow final : public QDialog {
  Q_OBJECT
 public:
  /// The editor of LEARN.DAT in `folder`.
  KnowledgeEditorWindow(const std::filesystem::path& folder, Dialogs& dialogs,
                        QWidget* parent = nullptr);

  /// The editor's opening: record 1 shown, or, after its message, false when
  /// LEARN.DAT holds no record (the window is then not to be shown).
  [[nodiscard]] bool load();

  const KnowledgeEditor& editor() const { return editor_; }

 protected:
  /// Closing the window in any way drops a change that was not accepted.
  void done(int result) override;

 private:
  /// Runs a button's operation, then shows its outcome.
  void run(void (KnowledgeEditor::*operation)());
  /// Shows the editor's record in the boxes, or closes the window once the
  /// editor has closed. A screen reader is told the entry's number, the
  /// count, its kind and its trigger when `announced`.
  void showEntry(bool announced);

  KnowledgeEditor editor_;
  QPointer<QLineEdit> userTypes_;
  QPointer<QLineEdit> zaxResponds_;
  QPointer<QRadioButton> phrase_;
  QPointer<QRadioButton> sentence_;
  QPointer<NoticeLabel> entryNumber_;
};

}  // namespace zax
