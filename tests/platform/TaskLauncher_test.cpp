#include "platform/TaskLauncher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "platform/ChildExits.h"
#include "platform/DetachedProcess.h"
#include "support/Appears.h"
#include "support/TempFolder.h"

// The children of ours that some waitpid() collected while their end was not
// yet written down: for that moment their id was free for another process
// while nothing said they had ended. (tests_platform is linked with
// --wrap=waitpid.)
namespace {
std::mutex collectedEarlyLock;
std::set<int> collectedEarly;
}  // namespace

extern "C" pid_t __real_waitpid(pid_t pid, int* status, int options);
extern "C" pid_t __wrap_waitpid(pid_t pid, int* status, int options) {
  const bool endUnwritten = pid > 0 && zax::ourChildren().state(pid) == zax::ChildState::running;
  const pid_t collected = __real_waitpid(pid, status, options);
  if (endUnwritten && collected == pid) {
    const std::lock_guard lock(collectedEarlyLock);
    collectedEarly.insert(pid);
  }
  return collected;
}

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::appears;
using test::TempFolder;
using Clock = std::chrono::steady_clock;

/// How `task` ended, once it has (waiting up to 10 s for it).
std::optional<TaskEnd> endOf(TaskLauncher& launcher, TaskId task) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    if (auto end = launcher.taskEnded(task)) return end;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

bool collectedBeforeItsEndWasWritten(int pid) {
  const std::lock_guard lock(collectedEarlyLock);
  return collectedEarly.count(pid) > 0;
}

/// Whether our child `pid` has been collected within 5 s.
bool collected(int pid) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < deadline) {
    if (::waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

/// Our standard error goes to a file while it lives.
class CapturedStandardError {
 public:
  CapturedStandardError() : saved_(::dup(2)) {
    const int file = ::open((folder_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    ::close(file);
  }
  ~CapturedStandardError() {
    ::dup2(saved_, 2);
    ::close(saved_);
  }
  std::string text() const { return folder_.read("stderr"); }

 private:
  TempFolder folder_;
  int saved_;
};

TEST(ProcessTaskLauncher, StartsInTheFolderWithTheStyleAskedForAndGivesItsRunningTask) {
  struct Row {
    ShowStyle style;
    const char* told;
  };
  const Row rows[] = {
      {ShowStyle::maximised, "maximised"},
      {ShowStyle::minimisedNoFocus, "minimised-no-focus"},
      {ShowStyle::normal, "normal"},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    folder.write("tool",
                 "#!/bin/sh\necho \"$ZAX_WINDOW_STYLE $1\" > told.new\n"
                 "mv told.new told\nsleep 2\n");
    fs::permissions(folder / "tool", fs::perms::owner_all);
    ProcessTaskLauncher launcher;
    const auto task =
        launcher.startTask({(folder / "tool").string(), "an argument"}, folder.path(), row.style);
    ASSERT_TRUE(task) << row.told;
    EXPECT_TRUE(processRunning(*task)) << row.told;
    ASSERT_TRUE(appears(folder / "told")) << row.told;
    EXPECT_EQ(folder.read("told"), std::string(row.told) + " an argument\n");
    EXPECT_EQ(windowStyleNamed(row.told), row.style);
  }
}

TEST(ProcessTaskLauncher, AProgramThatCannotStartGivesNoTask) {
  TempFolder folder;
  folder.write("not-executable", "#!/bin/sh\n");
  ProcessTaskLauncher launcher;
  for (const fs::path& program : {folder / "missing", folder / "not-executable"}) {
    EXPECT_FALSE(launcher.startTask({program.string()}, folder.path(), ShowStyle::normal))
        << program;
  }
  EXPECT_FALSE(launcher.startTask({}, folder.path(), ShowStyle::normal));
  EXPECT_EQ(windowStyleNamed("sideways"), ShowStyle::normal);
}

TEST(ProcessTaskLauncher, AnEndedTaskIsReportedWithItsStatusAndErrorOutputAndCollected) {
  struct Row {
    const char* script;
    int exitCode;
    int signal;
    const char* errorOutput;
  };
  const Row rows[] = {
      {"exit 0", 0, 0, ""},
      {"echo 'pkunzip: damaged archive' >&2; exit 3", 3, 0, "pkunzip: damaged archive\n"},
      {"echo going >&2; kill -9 $$", 0, 9, "going\n"},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    ProcessTaskLauncher launcher;
    const CapturedStandardError ours;
    const auto task = launcher.startTask({"/bin/sh", "-c", row.script}, folder.path(),
                                         ShowStyle::minimisedNoFocus);
    ASSERT_TRUE(task) << row.script;
    const auto end = endOf(launcher, *task);
    ASSERT_TRUE(end) << row.script;
    EXPECT_TRUE(end->known) << row.script;
    EXPECT_EQ(end->exitCode, row.exitCode) << row.script;
    EXPECT_EQ(end->signal, row.signal) << row.script;
    EXPECT_EQ(end->failed(), row.exitCode != 0 || row.signal != 0) << row.script;
    EXPECT_EQ(end->errorOutput, row.errorOutput) << row.script;
    EXPECT_TRUE(collected(*task)) << row.script;
    EXPECT_FALSE(collectedBeforeItsEndWasWritten(*task)) << row.script;
    // Its end stays known after it was collected, and wins over the system.
    EXPECT_EQ(launcher.taskEnded(*task)->exitCode, row.exitCode) << row.script;
    EXPECT_FALSE(processRunning(*task)) << row.script;
    EXPECT_FALSE(NoWindowControl().taskRunning(*task)) << row.script;
    // Its error output still reaches ours.
    EXPECT_EQ(ours.text(), row.errorOutput) << row.script;
  }
}

TEST(ProcessTaskLauncher, ARunningTaskHasNoEnd) {
  TempFolder folder;
  ProcessTaskLauncher launcher;
  const auto task = launcher.startTask({"sleep", "0.5"}, folder.path(), ShowStyle::normal);
  ASSERT_TRUE(task);
  EXPECT_FALSE(launcher.taskEnded(*task));
  EXPECT_TRUE(processRunning(*task));
  EXPECT_FALSE(launcher.taskEnded(::getpid()));  // not one of ours
  EXPECT_TRUE(endOf(launcher, *task));
}

TEST(ProcessTaskLauncher, OnlyTheLastOfALongErrorOutputIsKeptAndTheTaskNeverWaitsForIt) {
  TempFolder folder;
  ProcessTaskLauncher launcher;
  const CapturedStandardError ours;
  // A megabyte, far more than a pipe holds, and then the line that counts.
  const auto task = launcher.startTask(
      {"/bin/sh", "-c", "head -c 1000000 /dev/zero | tr '\\0' x >&2; echo ' the end' >&2; exit 1"},
      folder.path(), ShowStyle::normal);
  ASSERT_TRUE(task);
  const auto end = endOf(launcher, *task);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->exitCode, 1);
  EXPECT_EQ(end->errorOutput.size(), kKeptErrorBytes);
  EXPECT_TRUE(end->errorOutput.ends_with("xxx the end\n")) << end->errorOutput.substr(4000);
  EXPECT_EQ(ours.text().size(), 1000000u + 9u);
}

TEST(ProcessTaskLauncher, ATaskEndsWhenItEndsEvenIfItsOwnChildKeepsItsErrorOutput) {
  TempFolder folder;
  ProcessTaskLauncher launcher;
  const CapturedStandardError ours;
  const auto started = Clock::now();
  const auto task =
      launcher.startTask({"/bin/sh", "-c", "(sleep 5; echo late >&2) & echo early >&2; exit 4"},
                         folder.path(), ShowStyle::normal);
  ASSERT_TRUE(task);
  const auto end = endOf(launcher, *task);
  ASSERT_TRUE(end);
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(4));
  EXPECT_EQ(end->exitCode, 4);
  EXPECT_EQ(end->errorOutput, "early\n");
}

TEST(ProcessRunning, AChildWhoseEndWasWrittenDownHasEndedWhoeverHasItsIdNow) {
  // This test's own process stands for another process that got the id.
  const int reused = ::getpid();
  ChildRecords children;
  EXPECT_TRUE(processRunning(reused, children));  // not our child: the system knows
  children.started(reused);
  EXPECT_TRUE(processRunning(reused, children));
  children.ended(reused, {.exitCode = 2});
  EXPECT_FALSE(processRunning(reused, children));
  EXPECT_EQ(children.end(reused)->exitCode, 2);
  // A new child of ours with that id runs again.
  children.started(reused);
  EXPECT_TRUE(processRunning(reused, children));
  EXPECT_FALSE(children.end(reused));
}

TEST(ProcessRunning, AnEndedChildNobodyHasCollectedHasEnded) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  // Until it is collected it still answers kill(); only its state in /proc
  // tells that it has ended.
  ChildRecords unknownToUs;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (processRunning(child, unknownToUs) && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(::kill(child, 0), 0) << "collected before it could be looked at";
  EXPECT_FALSE(processRunning(child, unknownToUs));
  ::waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace zax
