#pragma once
// FRMLRN, the teach window: the user's last input line, the reply ZAX is to
// give from now on, and whether it answers that sentence alone or any
// sentence holding it as a phrase. OK appends one record to LEARN.DAT.

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <string>

#include "base/Dialogs.h"
#include "ui/Navigation.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace zax {

class TeachWindow final : public QDialog {
  Q_OBJECT
 public:
  /// The window for `teachInput`, the chat window's input line (Windows-1252);
  /// OK appends to LEARN.DAT in `folder`.
  TeachWindow(std::filesystem::path folder, Dialogs& dialogs, Navigation& navigation,
              std::string teachInput, QWidget* parent = nullptr);

  /// teachReply: the reply OK stored, "" when the window closed without it.
  const std::string& teachReply() const { return teachReply_; }

  // The buttons.
  void ok();
  void help();
  void editKnowledgeFile();

 protected:
  /// Becoming the active window: "User types:" from teachInput, the focus in
  /// "ZAX types:".
  void showEvent(QShowEvent* event) override;

 private:
  std::filesystem::path folder_;
  Dialogs& dialogs_;
  Navigation& navigation_;
  std::string teachInput_;
  std::string teachReply_;
  QPointer<QLabel> heading_;
  QPointer<QLineEdit> userTypes_;
  QPointer<QLineEdit> zaxTypes_;
  QPointer<QRadioButton> phrase_;
};

}  // namespace zax
