#include "knowledge/KnowledgeEditor.h"

#include "base/TextFiles.h"
#include "knowledge/KnowledgeFile.h"

namespace zax {
namespace {

constexpr std::string_view kFileMissing =
    "FILE IS EMPTY, PLEASE TEACH ME SOMETHING AND THE FILE WON'T BE EMPTY ANYMORE";
constexpr std::string_view kFileTooShort = "THIS FILE IS EMPTY";
constexpr std::string_view kNowEmpty = "FILE IS NOW EMPTY";
constexpr std::string_view kDeleteAllQuestion =
    "ARE YOU SURE YOU WANT TO DELETE EVERYTHING YOU TAUGHT ME?  EVERYTHING?";
constexpr std::string_view kDeleteAllTitle = "DELETE ZAX'S MEMORY";
constexpr std::string_view kAllGone =
    "EVERYTHING IS GONE!!!!!!! NO MORE!!!!!!!!!! NEVER TO RETURN!!!!!!!!  NOW YOU HAVE TO TEACH "
    "ME NEW THINGS!!!";
constexpr std::string_view kHelpTitle = "HELP";
constexpr std::string_view kHelp =
    "If you would like to change an entry in ZAX's memory "
    "click Next or previous entry to find the entry you want, "
    "then change it by clicking in the USER TYPES or "
    "ZAX RESPONDS text box and change it.  Also click on PHRASE "
    "or sentence depending on what the USER TYPES sentence is.  "
    "If you would like to delete an entry find the entry and then click "
    "delete entry.  If for any reason you would wantto delete "
    "evrything click DELETE ALL. ";

std::string readError(const std::error_code& error) {
  return "ERROR NUMBER " + std::to_string(error.value()) + " HAS OCCURED, SORRY";
}

std::string unexpectedError(const std::error_code& error) {
  return "AN UNEXPECTED ERROR HAS OCCURED (NUMBER " + std::to_string(error.value()) + ") SORRY";
}

// Lines as the readers count them: a last line without its line end counts.
std::size_t lineCount(std::string_view bytes) {
  std::size_t lines = 0;
  for (const char c : bytes) lines += c == '\n';
  if (!bytes.empty() && bytes.back() != '\n') ++lines;
  return lines;
}

}  // namespace

KnowledgeEditor::KnowledgeEditor(std::filesystem::path workingFolder, Dialogs& dialogs)
    : folder_(std::move(workingFolder)), dialogs_(dialogs) {}

std::filesystem::path KnowledgeEditor::learnFile() const { return folder_ / kLearnFileName; }
std::filesystem::path KnowledgeEditor::workingCopy() const { return folder_ / kWorkingCopyName; }

bool KnowledgeEditor::open() {
  entryChanged_ = false;
  std::error_code error;
  const auto bytes = readFileBytes(learnFile(), error, kKnowledgeFileLimit);
  if (!bytes) {
    dialogs_.messageBox(kFileMissing);
    return false;
  }
  if (lineCount(*bytes) < 3) {
    dialogs_.messageBox(kFileTooShort);
    return false;
  }
  // Three lines or more always make record 1, so showing it fails only
  // when the working copy cannot be written or read back.
  error = replaceFileBytes(workingCopy(), *bytes);
  if (!error) show(1, error);
  if (error) {
    dialogs_.messageBox(unexpectedError(error));
    return false;
  }
  open_ = true;
  return true;
}

void KnowledgeEditor::display(EditorEntry entry) {
  // The boxes' change events fire for the editor's own changes too.
  if (entry != entry_) entryChanged_ = true;
  entry_ = std::move(entry);
}

KnowledgeEditor::Read KnowledgeEditor::show(std::size_t n, std::error_code& error) {
  error.clear();
  if (n == 0) return Read::noRecord;
  const auto bytes = readFileBytes(workingCopy(), error, kKnowledgeFileLimit);
  if (!bytes) return Read::failed;
  RecordReader reader(*bytes);
  RecordView record;
  for (std::size_t i = 0; i < n; ++i) {
    if (!reader.next(record)) return Read::noRecord;
  }
  display({std::string(record.trigger), std::string(record.reply),
           lookupKind(record.kind) == RecordKind::phrase});
  entryNumber_ = n;
  entryCount_ = n;
  for (RecordView later; reader.next(later);) ++entryCount_;
  return Read::shown;
}

bool KnowledgeEditor::showRecord(std::size_t n) {
  std::error_code error;
  return show(n, error) == Read::shown;
}

void KnowledgeEditor::setTrigger(std::string text) {
  display({std::move(text), entry_.reply, entry_.phrase});
}

void KnowledgeEditor::setReply(std::string text) {
  display({entry_.trigger, std::move(text), entry_.phrase});
}

void KnowledgeEditor::choosePhrase(bool phrase) { display({entry_.trigger, entry_.reply, phrase}); }

void KnowledgeEditor::next() {
  // A change is dropped by moving on; when there is nowhere to move, it stays
  // in the boxes and can still be accepted.
  const bool changed = entryChanged_;
  entryChanged_ = false;
  std::error_code error;
  if (show(entryNumber_ + 1, error) != Read::shown) {
    entryChanged_ = changed;
    dialogs_.beep();
  }
}

void KnowledgeEditor::previous() {
  if (entryNumber_ <= 1) {
    dialogs_.beep();
    return;
  }
  std::error_code error;
  switch (show(entryNumber_ - 1, error)) {
    case Read::shown: break;
    case Read::noRecord: dialogs_.beep(); break;
    case Read::failed: close(readError(error)); break;
  }
}

std::size_t KnowledgeEditor::rewrite(const EditorEntry* edited, std::error_code& error) {
  const auto bytes = readFileBytes(workingCopy(), error, kKnowledgeFileLimit);
  if (!bytes) return 0;
  std::string fresh;
  fresh.reserve(bytes->size() + 64);
  std::size_t written = 0;
  RecordReader reader(*bytes);
  RecordView record;
  for (std::size_t n = 1; reader.next(record); ++n) {
    if (n != entryNumber_) {
      appendRecord(fresh, record.kind, record.trigger, record.reply);
    } else if (edited) {
      appendRecord(fresh, edited->phrase ? kPhraseKind : kSentenceKind, edited->trigger,
                   edited->reply);
    } else {
      continue;
    }
    ++written;
  }
  if (written == 0) return 0;
  // LEARN.DAT first: if the working copy then fails, the user's file is
  // already whole and the editor closes.
  error = replaceFileBytes(learnFile(), fresh);
  if (!error) error = replaceFileBytes(workingCopy(), fresh);
  return error ? 0 : written;
}

void KnowledgeEditor::acceptEntry() {
  if (!entryChanged_) return;
  std::error_code error;
  const EditorEntry edited = entry_;
  rewrite(&edited, error);
  entryChanged_ = false;
  if (error) {
    close(unexpectedError(error));
    return;
  }
  show(1, error);
  entryChanged_ = false;  // showing record 1 was no change of the user's
}

void KnowledgeEditor::deleteEntry() {
  entryChanged_ = false;
  std::error_code error;
  const std::size_t left = rewrite(nullptr, error);
  if (!error && left == 0) {
    error = removeFile(learnFile());
    if (!error) {
      // A working copy left behind is made afresh at the next open.
      static_cast<void>(removeFile(workingCopy()));
      close(kNowEmpty);
      return;
    }
  }
  if (error) {
    close(unexpectedError(error));
    return;
  }
  show(1, error);
}

void KnowledgeEditor::deleteAll() {
  // No is the default: everything taught is gone on Yes.
  const Answer answer = dialogs_.messageBox(kDeleteAllQuestion, kDeleteAllTitle,
                                            Buttons::yesNoDefaultNo, Icon::exclamation);
  if (answer != Answer::yes) return;
  entryChanged_ = false;
  const std::error_code error = removeFile(learnFile());
  static_cast<void>(removeFile(workingCopy()));  // made afresh at the next open
  // Only a file that is really gone is reported as gone.
  close(error ? unexpectedError(error) : std::string(kAllGone));
}

void KnowledgeEditor::finish() {
  entryChanged_ = false;
  open_ = false;
}

void KnowledgeEditor::help() { dialogs_.messageBox(kHelp, kHelpTitle); }

void KnowledgeEditor::close(std::string_view message) {
  dialogs_.messageBox(message);
  open_ = false;
}

void removeWorkingCopy(const std::filesystem::path& workingFolder) {
  // Tidying only: a copy that stays is made afresh at the next open.
  static_cast<void>(removeFile(workingFolder / kWorkingCopyName));
}

}  // namespace zax
