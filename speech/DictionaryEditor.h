#pragma once
// The dictionary editor, "Speech Dictionary Editor": the words the speech
// program says its own way, added, changed and removed by the user. Every
// change is saved at once.

#include <QWidget>
#include <filesystem>

#include "Dictionary.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace cliptalk {

inline constexpr const char* kEditorTitle = "Speech Dictionary Editor";

class DictionaryEditor final : public QWidget {
  Q_OBJECT

 public:
  /// Edits the dictionary kept in `file`.
  explicit DictionaryEditor(std::filesystem::path file, QWidget* parent = nullptr);

  /// Reads the file again (it may have changed since), showing its entries.
  void reload();

 private:
  void setEntry();
  void removeEntry();
  void entryChosen();
  void save();
  void showEntries();

  std::filesystem::path file_;
  Dictionary dictionary_;
  QTreeWidget* entries_;
  QLineEdit* word_;
  QLineEdit* saying_;
  QPushButton* setButton_;
  QPushButton* removeButton_;
};

}  // namespace cliptalk
