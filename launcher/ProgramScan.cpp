#include "launcher/ProgramScan.h"

#include <algorithm>
#include <new>

#include "base/Text.h"

namespace zax {
namespace {

// Shortcut extensions, matched without regard to case.
constexpr std::string_view kShortcutExtensions[] = {".lnk", ".desktop"};

// Folders of the running system, not of files: never entered.
constexpr std::string_view kSystemFolders[] = {"/proc", "/sys", "/dev", "/run"};

bool endsWithNoCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  const auto tail = name.substr(name.size() - ending.size());
  return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? a + ('a' - 'A') : a) == b;
  });
}

bool isSystemFolder(std::string_view path) {
  return std::find(std::begin(kSystemFolders), std::end(kSystemFolders), path) !=
         std::end(kSystemFolders);
}

std::string_view withoutTrailingSlashes(std::string_view root) {
  while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
  return root;
}

}  // namespace

bool isShortcutFileName(std::string_view name) {
  for (auto extension : kShortcutExtensions) {
    if (endsWithNoCase(name, extension)) return true;
  }
  return false;
}

ProgramScan::ProgramScan(FolderLister& lister, Dialogs& dialogs, ScanProgressFn progress)
    : lister_(lister), dialogs_(dialogs), progress_(std::move(progress)) {}

void ProgramScan::scanRoot(std::string_view root) {
  path_ = withoutTrailingSlashes(root);
  scanDirectory(0);
}

void ProgramScan::enter(std::string_view name) {
  if (path_.empty() || path_.back() != '/') path_ += '/';
  path_ += name;
}

bool ProgramScan::scanDirectory(std::size_t depth) {
  if (progress_) progress_({path_, found_.size(), found_});
  if (levels_.size() <= depth) levels_.emplace_back();
  FolderListing& listing = levels_[depth];  // a deque keeps it in place as levels grow
  listing.clear();
  if (const auto error = lister_.list(path_, isShortcutFileName, listing)) {
    dialogs_.messageBox(utf8ToCp1252(path_) + ": " + error.message());
    return false;
  }
  std::sort(listing.folders.begin(), listing.folders.end());
  const std::size_t length = path_.size();
  // Subfolders from the last to the first; a subfolder that ran the list
  // full makes this folder leave without listing its own shortcuts.
  for (auto name = listing.folders.rbegin(); name != listing.folders.rend(); ++name) {
    enter(*name);
    const bool abandon = !isSystemFolder(path_) && scanDirectory(depth + 1);
    path_.resize(length);
    if (abandon) return false;
  }
  std::sort(listing.files.begin(), listing.files.end());
  for (const auto& name : listing.files) {
    if (!addFound(name)) {
      dialogs_.messageBox(kOutOfMemoryMessage);
      return true;
    }
  }
  return false;
}

bool ProgramScan::addFound(std::string_view name) {
  if (found_.size() >= capacity_) return false;
  try {
    std::string path = path_;
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    found_.push_back(std::move(path));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace zax
