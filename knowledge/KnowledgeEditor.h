#pragma once
// The knowledge editor's operations: paging through the records of
// LEARN.DAT one at a time, changing, deleting one, deleting all. It works on
// the working copy LEARNTMP.TMP and rebuilds LEARN.DAT from it after every
// accepted change or deletion. The editor window only copies its boxes in
// and shows entry() and entryNumber(); messages and beeps go to Dialogs.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Dialogs.h"

namespace zax {

/// What the editor's boxes and options show.
struct EditorEntry {
  std::string trigger;  ///< "User Types: "
  std::string reply;    ///< "Zax responds: "
  bool phrase = false;  ///< "Phrase" chosen; otherwise "Sentence"

  bool operator==(const EditorEntry&) const = default;
};

class KnowledgeEditor {
 public:
  KnowledgeEditor(std::filesystem::path workingFolder, Dialogs& dialogs);

  /// Opening: copies LEARN.DAT to LEARNTMP.TMP and shows record 1. False,
  /// after its message, when LEARN.DAT is missing, unreadable or shorter
  /// than one record; the editor then stays closed.
  [[nodiscard]] bool open();
  /// False once an operation has closed the editor (its window closes too).
  bool isOpen() const { return open_; }

  const EditorEntry& entry() const { return entry_; }
  /// The 1-based number of the shown record, beside "ENTRY:". It is not
  /// held in 16 bits: records past 32767 are shown and changed like any other.
  std::size_t entryNumber() const { return entryNumber_; }
  /// How many complete records the working copy held when the shown one
  /// was read.
  std::size_t entryCount() const { return entryCount_; }
  /// Set by any change of the boxes or options, also the editor's own.
  bool entryChanged() const { return entryChanged_; }

  // The user's changes to the boxes and options.
  void setTrigger(std::string text);
  void setReply(std::string text);
  void choosePhrase(bool phrase);

  /// Shows record n of the working copy; false, with nothing changed, when it
  /// holds no complete record n or cannot be read.
  bool showRecord(std::size_t n);

  /// "Next->": drops a change and shows the next record; beeps at the last.
  void next();
  /// "<-Previous": shows the record before; beeps at the first.
  void previous();
  /// "Accept Entry": when a change was made, rewrites LEARN.DAT with the
  /// shown record as the boxes hold it, then shows record 1.
  void acceptEntry();
  /// "Delete Entry": rewrites LEARN.DAT without the shown record, then shows
  /// record 1; deletes the files and closes when none is left.
  void deleteEntry();
  /// "Delete ALL": after a Yes, deletes LEARN.DAT and the working copy and closes.
  void deleteAll();
  /// "Finish": closes, dropping a change that was not accepted.
  void finish();
  /// "HELP".
  void help();

 private:
  enum class Read { shown, noRecord, failed };
  Read show(std::size_t n, std::error_code& error);
  void display(EditorEntry entry);
  /// Writes the working copy's records to LEARN.DAT and the working copy,
  /// the shown one replaced by `edited` or, without it, left out. The number
  /// of records written; on a failure both files stay as they were.
  std::size_t rewrite(const EditorEntry* edited, std::error_code& error);
  /// Shows `message` and closes the editor.
  void close(std::string_view message);
  std::filesystem::path learnFile() const;
  std::filesystem::path workingCopy() const;

  std::filesystem::path folder_;
  Dialogs& dialogs_;
  bool open_ = false;
  EditorEntry entry_;
  std::size_t entryNumber_ = 0;
  std::size_t entryCount_ = 0;
  bool entryChanged_ = false;
};

/// What the editor's callers do once it has closed: delete the working copy
/// (a failure is ignored).
void removeWorkingCopy(const std::filesystem::path& workingFolder);

}  // namespace zax
