#include "platform/LinuxShell.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "base/Text.h"
#include "support/Appears.h"
#include "support/FakeTerminal.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

using test::appears;

// Opens as the program list hands a record over: Windows-1252 text, the
// file name and its folder apart.
bool openRecord(Shell& shell, const fs::path& file) {
  const std::string path = utf8ToCp1252(file.string());
  const auto slash = path.find_last_of('/');
  return shell.open(path.substr(slash + 1), path.substr(0, slash + 1), ShowStyle::maximised);
}

TEST(LinuxShell, ADesktopEntryRunsItsCommandLineWithoutAShell) {
  TempFolder folder;
  const fs::path apps = folder / "caf\xC3\xA9";
  fs::create_directory(apps);
  test::ScopedEnvironment environment;
  environment.set("HOME", (folder / "home").string());
  fs::create_directory(folder / "home");
  std::ofstream(apps / "maker.desktop")
      << "[Desktop Entry]\nType=Application\nName=Maker\nExec=touch \"two words\" $HOME %U\n";
  LinuxShell shell;
  ASSERT_TRUE(openRecord(shell, apps / "maker.desktop"));
  ASSERT_TRUE(appears(folder / "home/two words"));
  ASSERT_TRUE(appears(folder / "home/$HOME"));  // no shell expanded it
  EXPECT_FALSE(fs::exists(folder / "home/%U"));
}

// Programs start where the user lives, as the desktop starts them: in the
// home folder, or in the folder an entry's Path= names; never in the folder
// of the menu entry or of the program.
TEST(LinuxShell, ProgramsStartInTheHomeFolderUnlessTheEntrySaysWhere) {
  TempFolder folder;
  for (const char* name : {"home", "work", "apps", "bin", "docs"}) {
    fs::create_directories(folder / name);
  }
  test::ScopedEnvironment environment;
  environment.set("HOME", (folder / "home").string());
  environment.set("PATH", (folder / "bin").string());
  environment.set("TERMINAL", std::nullopt);
  const test::FakeTerminal terminal(folder / "bin", "xterm");
  folder.write("apps/plain.desktop", "[Desktop Entry]\nType=Application\nExec=tool\n");
  folder.write("apps/path.desktop", "[Desktop Entry]\nType=Application\nExec=tool\nPath=" +
                                        (folder / "work").string() + "\n");
  folder.write("apps/vim.desktop", "[Desktop Entry]\nType=Application\nExec=vim\nTerminal=true\n");
  folder.write("bin/tool.sh", "#!/bin/sh\n");
  fs::permissions(folder / "bin/tool.sh", fs::perms::owner_all);
  folder.write("docs/notes.txt", "notes");
  struct Row {
    const char* name;
    std::string file;
    std::string directory;
    fs::path folder;
  };
  const Row rows[] = {
      {"a desktop entry", "plain.desktop", (folder / "apps").string(), folder / "home"},
      {"a desktop entry with Path=", "path.desktop", (folder / "apps").string(), folder / "work"},
      {"a program in a terminal", "vim.desktop", (folder / "apps").string(), folder / "home"},
      {"a program by its path", "tool.sh", (folder / "bin").string(), folder / "home"},
      {"a document", "notes.txt", (folder / "docs").string(), folder / "docs"},
  };
  for (const Row& row : rows) {
    const OpenPlan plan = planOpen(row.file, row.directory);
    ASSERT_FALSE(plan.refused()) << row.name << ": " << plan.refusal;
    EXPECT_EQ(fs::path(plan.folder), row.folder) << row.name;
  }
}

// Without a $HOME that names a folder by its full path, the home folder is
// the one the user database gives.
TEST(LinuxShell, WithoutAUsableHomeVariableTheUserDatabaseSaysWhereHomeIs) {
  TempFolder folder;
  folder.write("plain.desktop", "[Desktop Entry]\nType=Application\nExec=tool\n");
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const fs::path databaseHome = fs::is_directory(user->pw_dir) ? user->pw_dir : "";
  test::ScopedEnvironment environment;
  for (const std::optional<std::string>& home :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("."), std::optional<std::string>("relative/home")}) {
    environment.set("HOME", home);
    const OpenPlan plan = planOpen("plain.desktop", folder.path().string());
    ASSERT_FALSE(plan.refused()) << plan.refusal;
    EXPECT_EQ(fs::path(plan.folder), databaseHome) << "HOME=" << home.value_or("(unset)");
  }
}

// The process's own working folder, as the system reports it.
fs::path workingFolderOf(int pid) {
  std::error_code error;
  return fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", error);
}

// A $HOME whose folder is gone does not keep a program from starting: it
// starts in the folder the program was started from.
TEST(LinuxShell, AStartedProgramRunsInTheHomeFolderAndItsProcessIsTold) {
  TempFolder folder;
  fs::create_directories(folder / "home");
  fs::create_directories(folder / "apps");
  folder.write("apps/wait.desktop", "[Desktop Entry]\nType=Application\nExec=sleep 30\n");
  folder.write("apps/wait.sh", "#!/bin/sh\nexec sleep 30\n");
  fs::permissions(folder / "apps/wait.sh", fs::perms::owner_all);
  struct Row {
    fs::path home;
    fs::path runsIn;
  };
  const Row rows[] = {
      {folder / "home", folder / "home"},
      {folder / "gone", fs::current_path()},
  };
  test::ScopedEnvironment environment;
  LinuxShell shell;
  for (const Row& row : rows) {
    environment.set("HOME", row.home.string());
    for (const char* file : {"wait.desktop", "wait.sh"}) {
      SCOPED_TRACE(std::string(file) + " with HOME=" + row.home.string());
      const OpenOutcome started =
          shell.openProgram(file, (folder / "apps").string(), ShowStyle::normal);
      ASSERT_EQ(started.result, OpenResult::opened);
      ASSERT_GT(started.process, 0);
      EXPECT_EQ(workingFolderOf(started.process), row.runsIn);
      ::kill(started.process, SIGTERM);
    }
  }
}

// A program is told how its window is asked to show, as our speech program
// takes it: Omni ZAX starts that minimised without the focus.
TEST(LinuxShell, AStartedProgramIsToldItsWindowStyle) {
  TempFolder folder;
  fs::create_directories(folder / "home");
  test::ScopedEnvironment environment;
  environment.set("HOME", (folder / "home").string());
  folder.write("tell.sh",
               "#!/bin/sh\nprintf %s \"$ZAX_WINDOW_STYLE\" > \"$HOME/told.part\"\n"
               "mv \"$HOME/told.part\" \"$HOME/told\"\n");
  fs::permissions(folder / "tell.sh", fs::perms::owner_all);
  LinuxShell shell;
  for (const ShowStyle style : {ShowStyle::minimisedNoFocus, ShowStyle::normal}) {
    fs::remove(folder / "home/told");
    ASSERT_EQ(shell.openProgram("tell.sh", folder.path().string(), style).result,
              OpenResult::opened);
    ASSERT_TRUE(test::appears(folder / "home/told")) << "the program did not run";
    EXPECT_EQ(folder.read("home/told"), windowStyleName(style));
  }
}

TEST(LinuxShell, FailuresToStartAreToldOnStandardError) {
  TempFolder folder;
  folder.write("badcode.desktop", "[Desktop Entry]\nType=Application\nExec=app %x\n");
  folder.write("nosuch.desktop",
               "[Desktop Entry]\nType=Application\nExec=omnizax-no-such-program\n");
  folder.write("link.desktop", "[Desktop Entry]\nType=Link\nURL=https://example.org/\n");
  struct Case {
    std::string file;
    std::string reason;
  };
  const Case cases[] = {
      {"missing.desktop", "missing.desktop: no such file"},
      {"badcode.desktop", "its Exec line: unknown field code %x"},
      {"nosuch.desktop", "omnizax-no-such-program: No such file or directory"},
      {"link.desktop", "the desktop entry is not a program"},
  };
  LinuxShell shell;
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    const bool started = shell.open(c.file, folder.path().string(), ShowStyle::maximised);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(started) << c.file;
    EXPECT_NE(err.find("omnizax: cannot start"), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

TEST(LinuxShell, OnlyAddressesWithALetterSchemeReachXdgOpenAndNothingAsAnOption) {
  TempFolder folder;
  folder.write("-x", "a file whose name looks like an option");
  folder.write("--help:x", "and one that looked like an address");
  folder.write("1http:x", "a scheme must start with a letter");
  const std::string dir = folder.path().string();
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> arguments;  // empty: refused
  };
  const Case cases[] = {
      {"an address", "https://example.org/", {"xdg-open", "https://example.org/"}},
      {"a mail address", "mailto:bob@example.org", {"xdg-open", "mailto:bob@example.org"}},
      {"a digit opens no scheme", "1http:x", {"xdg-open", dir + "/1http:x"}},
      {"a dash that looked like a scheme", "--help:x", {}},
      {"a dash name", "-x", {}},
      {"a dash name that does not exist", "-y", {}},
      {"a drive letter is no scheme", "C:\\x", {}},
  };
  for (const auto& c : cases) {
    const OpenPlan plan = planOpen(c.file, dir);
    EXPECT_EQ(plan.arguments, c.arguments) << c.name;
    EXPECT_EQ(plan.refused(), c.arguments.empty()) << c.name;
    for (std::size_t i = 1; i < plan.arguments.size(); ++i) {
      EXPECT_NE(plan.arguments[i].front(), '-') << c.name;
    }
  }
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LinuxShell().open("--help:x", dir, ShowStyle::normal));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("a name that begins with - is not opened"),
            std::string::npos);
}

TEST(LinuxShell, FilesOfARegisteredKindGoToTheirOpenerInAnyCase) {
  TempFolder folder;
  folder.write("OMNIZAX.HLP", "<html></html>");
  folder.write("other.hlp", "<html></html>");
  std::vector<std::string> opened;
  bool shows = true;
  LinuxShell shell;
  shell.setOpener(".hlp", [&](const std::string& path) {
    opened.push_back(path);
    return shows;
  });
  EXPECT_TRUE(shell.open("OMNIZAX.HLP", folder.path().string(), ShowStyle::normal));
  shows = false;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(shell.open((folder / "other.hlp").string(), "", ShowStyle::normal));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be shown"), std::string::npos);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(shell.open("missing.hlp", folder.path().string(), ShowStyle::normal));
  testing::internal::GetCapturedStderr();
  const std::vector<std::string> expected = {(folder / "OMNIZAX.HLP").string(),
                                             (folder / "other.hlp").string()};
  EXPECT_EQ(opened, expected);
}

TEST(LinuxShell, ATerminalProgramStartsInTheTerminalWithItsArgumentsApartOrIsToldToNeedOne) {
  TempFolder folder;
  fs::create_directories(folder / "bin");
  fs::create_directories(folder / "empty");
  const test::FakeTerminal terminal(folder / "bin", "x-terminal-emulator");
  folder.write("vim.desktop",
               "[Desktop Entry]\nType=Application\nName=Vim\nExec=vim \"two words\" $HOME %F\n"
               "Terminal=true\n");
  test::ScopedEnvironment environment;
  environment.set("TERMINAL", std::nullopt);

  environment.set("PATH", (folder / "empty").string());
  LinuxShell shell;
  testing::internal::CaptureStderr();
  EXPECT_EQ(shell.openWithResult("vim.desktop", folder.path().string(), ShowStyle::maximised),
            OpenResult::noTerminal);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no terminal program was found"),
            std::string::npos);

  environment.set("PATH", (folder / "bin").string());
  EXPECT_EQ(shell.openWithResult("vim.desktop", folder.path().string(), ShowStyle::maximised),
            OpenResult::opened);
  // No shell between: the quoted words and $HOME arrive as they were written.
  EXPECT_EQ(terminal.arguments(),
            (std::vector<std::string>{"-e", "env", "vim", "two words", "$HOME"}));
}

}  // namespace
}  // namespace zax
