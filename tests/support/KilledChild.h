// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// A test program that runs itself again as a child, which does its part and
// is killed outright (SIGKILL, as kill -9 does): nothing of its own runs
// after that, no destructor, no event loop's end. What it left on disk is
// what a user whose program was killed finds.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace zax::test {

/// The environment variable that makes the test program the child; it
/// holds the folder the child works in.
inline constexpr const char* kKilledChildFolder = "ZAX_TEST_KILLED_CHILD_FOLDER";

/// The folder the child works in, when this process is the child.
inline std::filesystem::path killedChildFolder() {
  const char* folder = std::getenv(kKilledChildFolder);
  return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

/// Kills this process outright, at once.
[[noreturn]] inline void dieAtOnce() {
  ::raise(SIGKILL);
  ::_exit(1);  // never reached
}

/// Runs this test program again as the child, working in `folder` (its
/// temporary files go there too); whether it ended killed by SIGKILL.
inline bool runKilledChild(const std::filesystem::path& folder) {
  std::vector<std::string> settings;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    if (entry.rfind("TMPDIR=", 0) != 0) settings.push_back(entry);
  }
  settings.push_back(std::string(kKilledChildFolder) + "=" + folder.string());
  settings.push_back("TMPDIR=" + folder.string());
  std::vector<char*> environment;
  for (std::string& entry : settings) environment.push_back(entry.data());
  environment.push_back(nullptr);
  std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  char* arguments[] = {program.data(), nullptr};
  pid_t child = 0;
  if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) !=
      0) {
    return false;
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace zax::test
