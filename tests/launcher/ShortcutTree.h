#pragma once
// A small disk of shortcuts for the walk's tests: Windows-like folders,
// desktop entries, left-out shortcuts, a link loop and a folder that
// cannot be read.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "launcher/FolderLister.h"
#include "launcher/LinuxFolderLister.h"
#include "support/TempFolder.h"

namespace zax::test {

/// The text of a desktop entry for a program called `name`.
inline std::string desktopEntry(const std::string& name, const std::string& extra = "") {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n" + extra;
}

/// Writes the tree under `root` (which must exist).
inline void makeShortcutTree(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  const std::map<std::string, std::string> files = {
      {"A/Editor.lnk", ""},
      {"B/bee.desktop", desktopEntry("Bee Player")},
      {"Locked/Secret.lnk", ""},
      {"WINDOWS/Start Menu/Programs/Accessories/Paint.lnk", ""},
      {"WINDOWS/Start Menu/Programs/Accessories/Uninstall Foo.lnk", ""},
      {"WINDOWS/Start Menu/Programs/Shortcut to Bar.lnk", ""},
      {"WINDOWS/Start Menu/Programs/CALC.LNK", ""},
      {"WINDOWS/Start Menu/Programs/ghost.desktop", desktopEntry("Ghost", "Hidden=true\n")},
      {"WINDOWS/Start Menu/Programs/notes.txt", ""},
      {"WINDOWS/SendTo/Notepad.lnk", ""},
      {"WINDOWS/Favorites/Home Page.lnk", ""},
      {"zed.lnk", ""},
      {"alpha.desktop", desktopEntry("Alpha, the First")},
  };
  for (const auto& [name, text] : files) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name, std::ios::binary) << text;
  }
  // A loop back to the root: walked into, it would never end.
  fs::create_directory_symlink("../..", root / "WINDOWS/Start Menu/loop");
}

/// The system's lister, except that the folders named in `failures` fail
/// with their error, as an unreadable folder does (root reads every folder,
/// so a mode of 000 would not show it).
class FailingLister final : public FolderLister {
 public:
  std::error_code list(const std::string& folder, bool (*wanted)(std::string_view),
                       FolderListing& listing) override {
    if (const auto failure = failures.find(folder); failure != failures.end()) {
      return failure->second;
    }
    return system.list(folder, wanted, listing);
  }

  std::map<std::string, std::error_code> failures;
  LinuxFolderLister system;
};

}  // namespace zax::test
