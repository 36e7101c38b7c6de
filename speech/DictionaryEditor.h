#pragma once
// The dictionary editor, "Speech Dictionary Editor": the words the speech
// program says its own way, added, changed and removed by the user. Every
// change is saved at once.

#include <QWidget>
#include <filesystem>

#include "Dictionary.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace cliptalk {

inline constexpr const char* kEditorTitle = "Speech Dictionary Editor";

class DictionaryEditor final : public QWidget {
  Q_OBJECT

 public:
  /// Edits the dictionary kept in `file`.
  explicit DictionaryEditor(std::filesystem::path file, QWidget* parent = nullptr);

  /// Reads the file again (it may have changed since), showing its entries.
  /// A file larger than a dictionary may be is cut, and the window says so;
  /// the first change saved then keeps the whole file beside it as
  /// FILE.bak.
  void reload();

 private:
  void setEntry();
  void removeEntry();
  void entryChosen();
  void save();
  void showEntries();
  void showCutNotice(bool cut);
  std::filesystem::path backupFile() const;

  std::filesystem::path file_;
  Dictionary dictionary_;
  bool cut_ = false;  // the file holds more than was read: keep it before a save
  QVBoxLayout* layout_;
  QLabel* cutNotice_ = nullptr;  // only while the file read was cut
  QTreeWidget* entries_;
  QLineEdit* word_;
  QLineEdit* saying_;
  QPushButton* setButton_;
  QPushButton* removeButton_;
};

}  // namespace cliptalk
