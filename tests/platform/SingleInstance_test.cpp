#include "platform/SingleInstance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;

TEST(SingleInstanceTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
  TempFolder folder;
  {
    SingleInstanceLock first = SingleInstance::acquire(folder.path(), "zax.lock");
    ASSERT_TRUE(first.held());
    EXPECT_FALSE(SingleInstance::acquire(folder.path(), "zax.lock").held());
    EXPECT_TRUE(SingleInstance::acquire(folder.path(), "other.lock").held());
  }
  EXPECT_TRUE(SingleInstance::acquire(folder.path(), "zax.lock").held());
}

TEST(SingleInstanceTest, ACopyKilledWhileHoldingTheLockLeavesItFree) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SingleInstanceLock lock = SingleInstance::acquire(folder.path(), "zax.lock");
    const char held = lock.held() ? 'y' : 'n';
    [[maybe_unused]] auto written = ::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_FALSE(SingleInstance::acquire(folder.path(), "zax.lock").held());
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The lock file is still there, with the dead copy's number in it.
  EXPECT_TRUE(std::filesystem::exists(folder / "zax.lock"));
  EXPECT_TRUE(SingleInstance::acquire(folder.path(), "zax.lock").held());
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(SingleInstanceTest, ALockFileThatCannotBeMadeDoesNotKeepTheProgramFromStarting) {
  TempFolder folder;
  std::filesystem::create_symlink("/nonexistent/target", folder / "zax.lock");
  EXPECT_TRUE(SingleInstance::acquire(folder.path(), "zax.lock").held());
  EXPECT_FALSE(std::filesystem::exists("/nonexistent/target"));
}

TEST(SingleInstanceTest, TheRuntimeFolderIsOneOnlyWeMayEnter) {
  TempFolder folder;
  const std::filesystem::path open = folder / "open";
  const std::filesystem::path closed = folder / "closed";
  ::mkdir(open.c_str(), 0755);
  ::mkdir(closed.c_str(), 0700);
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string before = saved ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", closed.c_str(), 1);
  EXPECT_EQ(SingleInstance::runtimeFolder(), closed);
  ::setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
  const auto fallback = SingleInstance::runtimeFolder();
  ASSERT_TRUE(fallback.has_value());
  EXPECT_NE(*fallback, open);
  struct stat info {};
  ASSERT_EQ(::stat(fallback->c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);
  if (saved) {
    ::setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
  } else {
    ::unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace
}  // namespace zax
