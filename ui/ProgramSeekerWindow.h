#pragma once
// WinSeek, the program seeker: walks the folders for the user's shortcuts,
// showing each one found and their count as it goes, then writes
// PROGRAMS.DAT and closes.

#include <QDialog>
#include <QPointer>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "launcher/ProgramDatabaseBuild.h"
#include "platform/Music.h"

class QLabel;
class QListWidget;

namespace zax {

/// Why the seeker runs: the first start without a program list, or the chat
/// window's "Update Program List...".
enum class SeekerUse { firstUse, update };

class ProgramSeekerWindow final : public QDialog {
  Q_OBJECT
 public:
  /// The window's load: its texts for `use`, and the walk's music. Its walk
  /// goes through `scanRoots` and writes PROGRAMS.DAT in `folder`.
  ProgramSeekerWindow(SeekerUse use, std::vector<std::string> scanRoots,
                      std::filesystem::path folder, Dialogs& dialogs, Music& music,
                      QWidget* parent = nullptr);

  /// What the walk found and wrote, once it has run.
  const ProgramDatabaseBuild& build() const { return build_; }

 protected:
  /// Shown, the window is the active one: the walk starts.
  void showEvent(QShowEvent* event) override;
  /// The window stays until the walk is done and the file written.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  /// buildProgramDatabase: walks, writes PROGRAMS.DAT, says so, closes.
  void buildProgramDatabase();
  /// Once per folder entered: the new paths into the list, the count, and
  /// the pending events, so the window stays painted.
  void showProgress(const ScanProgress& progress);
  void showFound(const std::vector<std::string>& found, std::size_t count);

  std::vector<std::string> scanRoots_;
  std::filesystem::path folder_;
  Dialogs& dialogs_;
  Music& music_;
  bool walkStarted_ = false;
  bool walking_ = false;
  ProgramDatabaseBuild build_;
  QPointer<QListWidget> foundList_;  // lstFoundFiles
  QPointer<QLabel> countLabel_;      // lblCount
};

}  // namespace zax
