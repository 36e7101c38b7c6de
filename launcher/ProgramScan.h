#pragma once
// The walk that finds the user's shortcuts: every "*.lnk" and "*.desktop"
// file below a root folder, in the order the program list keeps them.

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/Dialogs.h"
#include "launcher/FolderLister.h"

namespace zax {

inline constexpr std::string_view kOutOfMemoryMessage =
    "Out of Memory.  Program List not complete.";

/// What the walk reports once per folder it enters, so a window can repaint.
struct ScanProgress {
  std::string_view folder;                ///< the folder being entered
  std::size_t count;                      ///< shortcuts found so far
  const std::vector<std::string>& found;  ///< their paths as the file system names them, in order
};
using ScanProgressFn = std::function<void(const ScanProgress&)>;

/// Whether a file name is a shortcut's: it ends in ".lnk" or ".desktop", in
/// any case.
bool isShortcutFileName(std::string_view name);

/// One walk. Folders that cannot be read are reported through `dialogs` and
/// passed over; symbolic links to folders are never followed; /proc, /sys,
/// /dev and /run are not entered.
class ProgramScan {
 public:
  ProgramScan(FolderLister& lister, Dialogs& dialogs, ScanProgressFn progress = {});

  /// Walks `root` and everything below it: the subfolders of each folder
  /// from the last to the first in byte order of their names, then the
  /// folder's own shortcuts in order of their names.
  void scanRoot(std::string_view root);

  /// The full path of every shortcut found (the file system's bytes,
  /// normally UTF-8), in the order found.
  const std::vector<std::string>& found() const { return found_; }

  /// The found list counts as full once it holds `capacity` paths.
  void setCapacity(std::size_t capacity) { capacity_ = capacity; }

 private:
  /// Walks the folder named by `path_`; true when the found list ran full
  /// here, which tells the caller to leave at once.
  bool scanDirectory(std::size_t depth);
  /// Appends `path_` + "/" + `name` to the found list; false when it is full.
  bool addFound(std::string_view name);
  void enter(std::string_view name);

  FolderLister& lister_;
  Dialogs& dialogs_;
  ScanProgressFn progress_;
  std::size_t capacity_ = std::numeric_limits<std::size_t>::max();
  std::vector<std::string> found_;
  std::string path_;                  // the walk's position; never the working folder
  std::deque<FolderListing> levels_;  // one listing per depth, reused across folders
};

}  // namespace zax
