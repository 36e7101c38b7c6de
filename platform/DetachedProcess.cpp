#include "platform/DetachedProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/ChildExits.h"
#include "platform/ChildReaper.h"

extern char** environ;

namespace zax {
namespace {

// Signals whose handling the started program gets back to the default.
constexpr int kDefaultSignals[] = {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGCHLD};

class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

// The pipe of a started program's error output; the writing end is the
// program's, the reading end goes to its reaper.
struct ErrorPipe {
  int ends[2] = {-1, -1};
  ErrorPipe() = default;
  ~ErrorPipe() {
    for (int end : ends) {
      if (end >= 0) ::close(end);
    }
  }
  ErrorPipe(const ErrorPipe&) = delete;
  ErrorPipe& operator=(const ErrorPipe&) = delete;
  int takeReadingEnd() { return std::exchange(ends[0], -1); }
};

// Our environment with `extra` put over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& wanted) {
      const auto equals = wanted.find('=');
      return text.substr(0, text.find('=')) == std::string_view(wanted).substr(0, equals);
    });
    if (!replaced) entries.emplace_back(text);
  }
  entries.insert(entries.end(), extra.begin(), extra.end());
  return entries;
}

std::vector<char*> pointers(const std::vector<std::string>& texts) {
  std::vector<char*> list;
  for (const auto& text : texts) list.push_back(const_cast<char*>(text.c_str()));
  list.push_back(nullptr);
  return list;
}

}  // namespace

SpawnedProcess spawnDetached(const std::vector<std::string>& arguments,
                             const std::string& workingFolder,
                             const std::vector<std::string>& extraEnvironment,
                             ErrorOutput errorOutput) {
  if (arguments.empty()) return {0, "nothing to start"};
  SpawnSetup setup;
  // The program's output must not mix with a conversation on our terminal;
  // its error output stays, where a user can see why it failed (kept, it
  // reaches ours through its reaper).
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
  ErrorPipe errorPipe;
  if (errorOutput == ErrorOutput::kept) {
    if (::pipe2(errorPipe.ends, O_CLOEXEC) != 0) {
      return {0, std::generic_category().message(errno)};
    }
    posix_spawn_file_actions_adddup2(&setup.actions, errorPipe.ends[1], 2);
  }
  if (!workingFolder.empty()) {
    posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.c_str());
  }
  sigset_t none;
  sigset_t defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int signal : kDefaultSignals) sigaddset(&defaults, signal);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv = pointers(arguments);
  const std::vector<std::string> environment = environmentWith(extraEnvironment);
  std::vector<char*> envp = pointers(environment);
  pid_t pid = 0;
  const int error =
      posix_spawnp(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), envp.data());
  if (error != 0) return {0, std::generic_category().message(error)};
  // Written down before its reaper can see it end.
  ourChildren().started(pid);
  reapWhenEnded(pid, errorPipe.takeReadingEnd());
  return {pid, ""};
}

}  // namespace zax
