#include "launcher/ScanRoots.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace zax {
namespace {

TEST(ScanRoots, TheMenuFoldersInTheOrderTheyAreWalked) {
  struct Case {
    const char* name;
    ScanEnvironment environment;
    std::vector<std::string> roots;
  };
  const Case cases[] = {
      {"unset variables take their defaults",
       {"/home/u", "", ""},
       {"/home/u/.local/share/applications", "/usr/local/share/applications",
        "/usr/share/applications", "/var/lib/flatpak/exports/share/applications",
        "/home/u/.local/share/flatpak/exports/share/applications",
        "/var/lib/snapd/desktop/applications"}},
      {"set variables are followed, relative folders passed over",
       {"/home/u", "/data/", "/a:relative/b::/c/"},
       {"/data/applications", "/a/applications", "/c/applications",
        "/var/lib/flatpak/exports/share/applications", "/data/flatpak/exports/share/applications",
        "/var/lib/snapd/desktop/applications"}},
      {"no home folder at all",
       {"", "", "/usr/share"},
       {"/usr/share/applications", "/var/lib/flatpak/exports/share/applications",
        "/var/lib/snapd/desktop/applications"}},
  };
  for (const auto& c : cases) EXPECT_EQ(candidateScanRoots(c.environment), c.roots) << c.name;
}

TEST(ScanRoots, OnlyExistingFoldersAndEachOnce) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder / "share/applications");
  std::filesystem::create_directory_symlink(folder / "share", folder / "alias");
  const std::string share = (folder / "share/applications").string();
  const std::string alias = (folder / "alias/applications").string();
  const std::string missing = (folder / "missing/applications").string();
  EXPECT_EQ(existingFolders({missing, share, alias, share}), std::vector<std::string>{share});
}

}  // namespace
}  // namespace zax
