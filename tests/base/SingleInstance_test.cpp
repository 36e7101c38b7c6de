#include "base/SingleInstance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;

std::size_t openFiles() {
  const std::filesystem::directory_iterator fds("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

TEST(SingleInstanceTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
  TempFolder folder;
  {
    SingleInstanceLock first = SingleInstance::acquire(folder.path(), "zax.lock");
    ASSERT_TRUE(first.held());
    const std::size_t filesBefore = openFiles();
    EXPECT_FALSE(SingleInstance::acquire(folder.path(), "zax.lock").held());
    EXPECT_EQ(openFiles(), filesBefore) << "a refused try left its file open";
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

// A link planted in place of the lock file is never followed: whatever it
// points to is neither made nor changed, and the program starts all the same.
TEST(SingleInstanceTest, ALockFileThatCannotBeMadeDoesNotKeepTheProgramFromStarting) {
  struct Row {
    const char* name;
    const char* target;      // in the folder `elsewhere`
    const char* contentNow;  // of the target; nullptr: there is none
  };
  const Row rows[] = {
      {"a link to a missing folder", "missing/target", nullptr},
      {"a link to a file not there yet", "victim", nullptr},
      {"a link to a file of the user's", "notes.txt", "the user's own"},
  };
  for (const Row& row : rows) {
    TempFolder folder, elsewhere;
    if (row.contentNow) elsewhere.write(row.target, row.contentNow);
    std::filesystem::create_symlink(elsewhere / row.target, folder / "zax.lock");
    EXPECT_TRUE(SingleInstance::acquire(folder.path(), "zax.lock").held()) << row.name;
    EXPECT_EQ(std::filesystem::exists(elsewhere / row.target), row.contentNow != nullptr)
        << row.name;
    if (row.contentNow) {
      EXPECT_EQ(elsewhere.read(row.target), row.contentNow) << row.name;
    }
  }
}

// Sets environment variables for one test and puts them back after it.
class ScopedEnvironment {
 public:
  void set(const char* name, const std::string& value) {
    keep(name);
    ::setenv(name, value.c_str(), 1);
  }
  void unset(const char* name) {
    keep(name);
    ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  void keep(const char* name) {
    if (saved_.count(name)) return;
    const char* value = std::getenv(name);
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

// The lock's folder is one that only we may enter or change: a folder
// that another user made, or made open to others, is passed over, and the
// next place is taken, down to the user's own cache folder.
TEST(SingleInstanceTest, TheRuntimeFolderIsOneOnlyWeMayEnter) {
  TempFolder folder;
  const auto runtime = folder / "runtime";
  const auto temporary = folder / "tmp";
  const auto ourTemporary = temporary / ("omnizax-" + std::to_string(::getuid()));
  const auto cache = folder / "cache";
  std::filesystem::create_directories(temporary);
  struct Row {
    const char* name;
    int runtimeMode;    // 0: no such folder
    int temporaryMode;  // of omnizax-UID in the temporary folder; 0: not there yet
    std::filesystem::path chosen;
    bool runtimeIsLink = false;  // $XDG_RUNTIME_DIR names a link to a folder of that mode
  };
  const Row rows[] = {
      {"a private runtime folder", 0700, 0, runtime},
      {"an open runtime folder", 0777, 0, ourTemporary},
      {"a runtime folder the group may read", 0750, 0, ourTemporary},
      {"a runtime folder others may enter", 0705, 0, ourTemporary},
      {"no runtime folder: ours in the temporary folder", 0, 0700, ourTemporary},
      {"an open one there: the cache", 0, 0777, cache / "omnizax"},
      {"a link to a private folder", 0700, 0, ourTemporary, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(runtime);
    std::filesystem::remove_all(ourTemporary);
    std::filesystem::remove_all(cache);
    std::filesystem::remove_all(folder / "private");
    ScopedEnvironment environment;
    environment.set("TMPDIR", temporary.string());
    environment.set("XDG_CACHE_HOME", cache.string());
    if (row.runtimeMode) {
      const auto made = row.runtimeIsLink ? folder / "private" : runtime;
      ::mkdir(made.c_str(), 0700);
      ::chmod(made.c_str(), row.runtimeMode);
      if (row.runtimeIsLink) std::filesystem::create_directory_symlink(made, runtime);
      environment.set("XDG_RUNTIME_DIR", runtime.string());
    } else {
      environment.unset("XDG_RUNTIME_DIR");
    }
    if (row.temporaryMode) {
      ::mkdir(ourTemporary.c_str(), 0700);
      ::chmod(ourTemporary.c_str(), row.temporaryMode);
    }
    EXPECT_EQ(SingleInstance::runtimeFolder("omnizax"), row.chosen);
    struct stat info {};
    ASSERT_EQ(::lstat(row.chosen.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
  }
}

// Another user's folder, or a link, under our name in the shared temporary
// folder is passed over (changing owners needs root).
TEST(SingleInstanceTest, AFolderPlantedByAnotherUserIsPassedOver) {
  TempFolder folder;
  const auto temporary = folder / "tmp";
  const auto ours = temporary / ("cliptalk-" + std::to_string(::getuid()));
  std::filesystem::create_directories(temporary);
  ScopedEnvironment environment;
  environment.unset("XDG_RUNTIME_DIR");
  environment.set("TMPDIR", temporary.string());
  environment.set("XDG_CACHE_HOME", (folder / "cache").string());
  std::filesystem::create_directory_symlink(folder.path(), ours);
  EXPECT_EQ(SingleInstance::runtimeFolder("cliptalk"), folder / "cache" / "cliptalk");
  if (::getuid() != 0) GTEST_SKIP() << "another owner needs root";
  std::filesystem::remove(ours);
  ::mkdir(ours.c_str(), 0700);
  ASSERT_EQ(::chown(ours.c_str(), 65534, 65534), 0);
  EXPECT_EQ(SingleInstance::runtimeFolder("cliptalk"), folder / "cache" / "cliptalk");
}

}  // namespace
}  // namespace zax
