#include "launcher/ProgramScan.h"

#include <gtest/gtest.h>

#include <map>

#include "ShortcutTree.h"
#include "support/RecordingDialogs.h"

namespace zax {
namespace {

using test::FailingLister;
using test::TempFolder;

// Folders held in memory, for what a real disk cannot show in a test.
class MemoryLister final : public FolderLister {
 public:
  std::error_code list(const std::string& folder, bool (*wanted)(std::string_view),
                       FolderListing& listing) override {
    const auto found = folders.find(folder);
    if (found == folders.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    listing.folders = found->second.folders;
    for (const auto& file : found->second.files) {
      if (wanted(file)) listing.files.push_back(file);
    }
    return {};
  }
  std::map<std::string, FolderListing> folders;
};

std::vector<std::string> relativeTo(const std::string& root,
                                    const std::vector<std::string>& paths) {
  std::vector<std::string> relative;
  for (const auto& path : paths) relative.push_back(path.substr(root.size() + 1));
  return relative;
}

TEST(ProgramScan, DeepestFirstSiblingsInReverseAndTheRootsShortcutsLast) {
  TempFolder folder;
  test::makeShortcutTree(folder.path());
  const std::string root = folder.path().string();
  FailingLister lister;
  lister.failures[root + "/Locked"] = std::make_error_code(std::errc::permission_denied);
  RecordingDialogs dialogs;
  ProgramScan scan(lister, dialogs);
  scan.scanRoot(root + "/");

  // Left-out shortcuts are still found; the link loop is not walked; names
  // sort by their bytes, so capitals come first.
  const std::vector<std::string> expected = {
      "WINDOWS/Start Menu/Programs/Accessories/Paint.lnk",
      "WINDOWS/Start Menu/Programs/Accessories/Uninstall Foo.lnk",
      "WINDOWS/Start Menu/Programs/CALC.LNK",
      "WINDOWS/Start Menu/Programs/Shortcut to Bar.lnk",
      "WINDOWS/Start Menu/Programs/ghost.desktop",
      "WINDOWS/SendTo/Notepad.lnk",
      "WINDOWS/Favorites/Home Page.lnk",
      "B/bee.desktop",
      "A/Editor.lnk",
      "alpha.desktop",
      "zed.lnk",
  };
  EXPECT_EQ(relativeTo(root, scan.found()), expected);
  EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{root + "/Locked: Permission denied"});
}

TEST(ProgramScan, ReportsEachFolderItEntersWithTheCountSoFar) {
  MemoryLister lister;
  lister.folders["/r"] = {{"a", "b"}, {"top.lnk"}};
  lister.folders["/r/b"] = {{}, {"one.lnk", "two.desktop", "readme.txt"}};
  lister.folders["/r/a"] = {{}, {}};
  RecordingDialogs dialogs;
  std::vector<std::pair<std::string, std::size_t>> entered;
  ProgramScan scan(lister, dialogs, [&](const ScanProgress& progress) {
    EXPECT_EQ(progress.found.size(), progress.count);
    entered.emplace_back(std::string(progress.folder), progress.count);
  });
  scan.scanRoot("/r");
  const std::vector<std::pair<std::string, std::size_t>> expected = {
      {"/r", 0}, {"/r/b", 0}, {"/r/a", 2}};
  EXPECT_EQ(entered, expected);
  EXPECT_EQ(scan.found().size(), 3u);
}

TEST(ProgramScan, TheRunningSystemsFoldersAreNotEntered) {
  MemoryLister lister;
  lister.folders["/"] = {{"dev", "proc", "run", "sys", "usr"}, {}};
  lister.folders["/usr"] = {{}, {"app.desktop"}};
  RecordingDialogs dialogs;
  ProgramScan scan(lister, dialogs);
  scan.scanRoot("/");
  EXPECT_EQ(scan.found(), std::vector<std::string>{"/usr/app.desktop"});
  EXPECT_TRUE(dialogs.messages.empty());  // the others were never asked for
}

TEST(ProgramScan, AFullListEndsTheLevelAndItsParentButTheWalkGoesOn) {
  MemoryLister lister;
  lister.folders["/r"] = {{"a", "b"}, {"root.lnk"}};
  lister.folders["/r/b"] = {{"c"}, {"b.lnk"}};
  lister.folders["/r/b/c"] = {{}, {"c1.lnk", "c2.lnk"}};
  lister.folders["/r/a"] = {{}, {"a.lnk"}};
  RecordingDialogs dialogs;
  std::vector<std::string> entered;
  ProgramScan scan(lister, dialogs,
                   [&](const ScanProgress& progress) { entered.emplace_back(progress.folder); });
  scan.setCapacity(1);
  scan.scanRoot("/r");
  // c2 does not fit: c stops, b leaves without its own shortcut, and the
  // root goes on with a, where the list is still full.
  EXPECT_EQ(scan.found(), std::vector<std::string>{"/r/b/c/c1.lnk"});
  EXPECT_EQ(entered, (std::vector<std::string>{"/r", "/r/b", "/r/b/c", "/r/a"}));
  EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>(2, std::string(kOutOfMemoryMessage)));
}

TEST(ProgramScan, ShortcutFilesAreMatchedWithoutRegardToCase) {
  struct Case {
    const char* name;
    bool shortcut;
  };
  const Case cases[] = {
      {"Paint.lnk", true},  {"CALC.LNK", true}, {"gimp.Desktop", true},  {".lnk", true},
      {"notes.txt", false}, {"lnk", false},     {"old.desktop~", false}, {"x.lnk.bak", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isShortcutFileName(c.name), c.shortcut) << c.name;
}

}  // namespace
}  // namespace zax
