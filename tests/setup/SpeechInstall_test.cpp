/*
 * Runs installSpeechProgram on a small made-up package inside a temporary folder, then checks the
 * copied files, their modes and the menu entries. The installer answers with an optional message:
 * std::nullopt means success, and a text says what failed. The menu folder is where an installed
 * copy and a build's program compete, so one test first writes the entries for a build and then
 * installs over them. The last two tests install nothing: one turns paths into Exec lines and
 * back, the other derives the install plan from the environment.
 */
#include "setup/installer/SpeechInstall.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "SpeechFiles.h"
#include "launcher/DesktopEntry.h"
#include "setup/installer/BuildEntries.h"
#include "support/TempFolder.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;
using zax::test::TempFolder;

// `root` has to stay ahead of `plan`: members are initialised in the order they are declared, and
// the paths in `plan` are built from `root`.
struct Package {
  TempFolder root;
  InstallPlan plan{root / "unpacked", root / "home/.local/lib/cliptalk",
                   root / "home/.local/share/applications"};
  // Only the source folder is made here. The program and menu folders are left for the installer
  // to create, so a test can tell from their absence that nothing was installed.
  Package() {
    fs::create_directories(plan.source);
    std::ofstream(plan.source / "cliptalk") << "program, new";
    fs::permissions(plan.source / "cliptalk", fs::perms::owner_all);
    std::ofstream(plan.source / "README.TXT") << "read me";
  }
  // A file that cannot be opened reads as an empty string, so a missing file fails a comparison
  // with expected text instead of throwing.
  std::string read(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST(SpeechInstallTest, TheProgramGoesToItsFolderAndItsEntriesStartThatCopy) {
  Package package;
  fs::create_directories(package.plan.programFolder);
  // An older copy is in place first, so the install has to replace a file and not just create one.
  std::ofstream(package.plan.programFolder / "cliptalk") << "program, old";

  ASSERT_EQ(installSpeechProgram(package.plan), std::nullopt);
  const fs::path installed = package.plan.programFolder / "cliptalk";
  EXPECT_EQ(package.read(installed), "program, new");
  EXPECT_EQ(package.read(package.plan.programFolder / "README.TXT"), "read me");
  struct stat info {};
  ASSERT_EQ(::stat(installed.c_str(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IXUSR);
  // No file with the suffix ".new" may be left beside the program once the install has succeeded.
  EXPECT_FALSE(fs::exists(installed.string() + ".new"));

  const auto program = zax::readDesktopEntry(package.plan.menuFolder / "cliptalk.desktop");
  const auto editor =
      zax::readDesktopEntry(package.plan.menuFolder / "speech-dictionary-editor.desktop");
  ASSERT_TRUE(program && editor);
  EXPECT_EQ(program->name, "Clip&Talk 2.0");
  EXPECT_EQ(program->exec, "\"" + installed.string() + "\"");
  EXPECT_EQ(editor->exec, "\"" + installed.string() + "\" --dictionary");
}

TEST(SpeechInstallTest, InstalledFilesAre0755Or0644WhateverThePackageSays) {
  struct Row {
    const char* name;
    unsigned unpacked;  // the file's mode in the unpacked package
    unsigned installed;
  };
  // The outcome follows the file's own mode and not its name: both files get the same mode in each
  // row, so at 0666 even the program ends up as 0644.
  const Row rows[] = {
      {"setuid and writable by all", 04777, 0755},
      {"the owner's only", 0700, 0755},
      {"writable by all", 0666, 0644},
      {"private", 0600, 0644},
  };
  for (const Row& row : rows) {
    Package package;
    for (const char* file : {"cliptalk", "README.TXT"}) {
      fs::permissions(package.plan.source / file, static_cast<fs::perms>(row.unpacked));
    }
    ASSERT_EQ(installSpeechProgram(package.plan), std::nullopt) << row.name;
    for (const char* file : {"cliptalk", "README.TXT"}) {
      struct stat info {};
      ASSERT_EQ(::stat((package.plan.programFolder / file).c_str(), &info), 0) << row.name;
      // The mask 07777 drops the file type but keeps the setuid bit: had 04777 become 04755, the
      // comparison with 0755 would fail.
      EXPECT_EQ(info.st_mode & 07777, row.installed) << row.name << ": " << file;
    }
  }
}

TEST(SpeechInstallTest, APackageWithoutTheProgramIsRefusedAndNothingIsInstalled) {
  Package package;
  fs::remove(package.plan.source / "cliptalk");
  const auto failure = installSpeechProgram(package.plan);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("cliptalk is missing"), std::string::npos) << *failure;
  // Neither folder may exist, so the missing program has to be noticed before anything is created.
  EXPECT_FALSE(fs::exists(package.plan.programFolder));
  EXPECT_FALSE(fs::exists(package.plan.menuFolder));
}

TEST(SpeechInstallTest, APlaceThatCannotBeWrittenIsReported) {
  Package package;
  // A file where the program's folder should be.
  fs::create_directories(package.plan.programFolder.parent_path());
  std::ofstream(package.plan.programFolder) << "in the way";
  const auto failure = installSpeechProgram(package.plan);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("Cannot create"), std::string::npos) << *failure;
}

// ./run writes menu entries for the build's speech program; the first-run
// setup's installer once pointed them at its copy of the package's program
// without a word, so a change to the speech program's sources went unused.
TEST(SpeechInstallTest, MenuEntriesThatStartABuildsSpeechProgramStay) {
  struct Row {
    const char* name;
    const char* marker;    // where the build's marker lies, below the build's root; nullptr: none
    const char* entry;     // the program entry's Exec line; nullptr: as ./run writes it
    unsigned programMode;  // 0: no program there
    bool kept;
  };
  // The marker counts both in the program's own folder and in the one above it. An entry is kept
  // only if there is a marker, the program exists and can be run, and the Exec line has the form
  // execLine writes.
  const Row rows[] = {
      {"the build's, marker one folder up", "omnizax-build-folders", nullptr, 0700, true},
      {"the build's, marker beside it", "speech/omnizax-build-folders", nullptr, 0700, true},
      {"no marker: an installed copy", nullptr, nullptr, 0700, false},
      {"the build's program is gone", "omnizax-build-folders", nullptr, 0, false},
      {"the build's program does not run", "omnizax-build-folders", nullptr, 0600, false},
      {"an entry written by hand", "omnizax-build-folders", "cliptalk --quiet", 0700, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Package package;
    // The space in the folder's name makes the entry depend on the quoting of the Exec line.
    const fs::path build = package.root / "my build";
    const fs::path buildProgram = build / "speech/cliptalk";
    fs::create_directories(buildProgram.parent_path());
    if (row.marker) std::ofstream(build / row.marker) << "tools /b\n";
    if (row.programMode) {
      std::ofstream(buildProgram) << "program, the build's";
      fs::permissions(buildProgram, static_cast<fs::perms>(row.programMode));
    }
    ASSERT_EQ(writeDesktopEntries(package.plan.menuFolder, buildProgram), std::nullopt);
    const fs::path entryFile = package.plan.menuFolder / "cliptalk.desktop";
    if (row.entry) {
      std::ofstream(entryFile) << "[Desktop Entry]\nType=Application\nName=Clip&Talk 2.0\nExec="
                               << row.entry << "\n";
    }
    // Taken before the install, so that a kept entry is compared byte for byte and not just by its
    // Exec line.
    const std::string before = package.read(entryFile);

    ASSERT_EQ(installSpeechProgram(package.plan), std::nullopt);
    const fs::path installed = package.plan.programFolder / "cliptalk";
    EXPECT_EQ(package.read(installed), "program, new");  // installed all the same
    const auto program = zax::readDesktopEntry(entryFile);
    ASSERT_TRUE(program);
    if (row.kept) {
      EXPECT_EQ(package.read(entryFile), before);
      EXPECT_EQ(buildProgramInMenu(package.plan.menuFolder), buildProgram);
    } else {
      EXPECT_EQ(program->exec, "\"" + installed.string() + "\"");
      // The entry now starts the installed copy, which has no marker near it, so no build's
      // program is found in the menu.
      EXPECT_EQ(buildProgramInMenu(package.plan.menuFolder), std::nullopt);
    }
  }
}

TEST(SpeechInstallTest, AnExecLineOfOursReadsBackToItsProgramAndNoOtherDoes) {
  // The second path holds a space and the characters that need care in an Exec line: percent,
  // double quote, dollar, backtick and backslash.
  for (const char* path : {"/b/speech/cliptalk", "/my build/100% \"real\" $HOME `x`\\y/cliptalk"}) {
    const auto line = execLine(path, "");
    ASSERT_TRUE(line);
    EXPECT_EQ(programOfExecLine(*line), fs::path(path)) << *line;
  }
  // Refused in turn: a path without quotes, an argument after the closing quote, a single percent
  // sign, a missing closing quote, a lone quote and an empty line. The percent in the path above
  // does read back, so execLine must write it in another form than this bare one.
  for (const char* line : {"/b/cliptalk", "\"/b/cliptalk\" --dictionary", "\"/b/100%/cliptalk\"",
                           "\"/b/cliptalk", "\"", ""}) {
    EXPECT_EQ(programOfExecLine(line), std::nullopt) << line;
  }
}

TEST(SpeechInstallTest, ThisUsersPlanFollowsHomeAndXdgDataHome) {
  const char* home = std::getenv("HOME");
  const char* data = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointers getenv returned.
  const std::string oldHome = home ? home : "", oldData = data ? data : "";
  setenv("HOME", "/home/someone", 1);
  setenv("XDG_DATA_HOME", "/data/someone", 1);
  const InstallPlan plan = planForThisUser("/tmp/unpacked");
  EXPECT_EQ(plan.source, fs::path("/tmp/unpacked"));
  EXPECT_EQ(plan.programFolder, fs::path("/home/someone/.local/lib/cliptalk"));
  // XDG_DATA_HOME moves only the menu folder; the program's folder stays below HOME.
  EXPECT_EQ(plan.menuFolder, fs::path("/data/someone/applications"));
  // A variable that was not set is removed again, not left empty. The checks above are EXPECTs,
  // which do not leave the test when they fail, so later tests in this process get the old
  // environment back either way.
  home ? setenv("HOME", oldHome.c_str(), 1) : unsetenv("HOME");
  data ? setenv("XDG_DATA_HOME", oldData.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace cliptalk
