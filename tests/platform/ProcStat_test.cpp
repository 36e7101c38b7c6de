// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "platform/ProcStat.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/WindowControl.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

using test::TempFolder;

// A program may call itself anything, blanks and parentheses too: the
// fields start after the last ")".
TEST(ProcStat, TheFieldsAfterTheNameAreFoundWhateverTheNameHolds) {
  struct Row {
    const char* name;
    const char* line;  // "": no file
    const char* fields;
  };
  const Row rows[] = {
      {"a plain name", "42 (omnizax) S 1 42 42 0", "S 1 42 42 0"},
      {"blanks in the name", "42 (Web Content) R 1 2", "R 1 2"},
      {"a name holding \") \"", "42 (a) Z (b) S 1 2", "S 1 2"},
      {"a name that is \")\"", "42 ()) S 1", "S 1"},
      {"nothing after the name", "42 (x)", ""},
      {"no name at all", "42 S 1", ""},
      {"no file", "", ""},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    if (*row.line) folder.write("stat", std::string(row.line) + "\n");
    EXPECT_EQ(procStatFieldsAfterName((folder / "stat").string()),
              *row.line ? std::string(row.fields) + (*row.fields ? "\n" : "") : "")
        << row.name;
  }
}

// A running program whose name looks like the end of a name and a zombie's
// state is running all the same.
TEST(ProcStat, AProgramNamedLikeAZombieRuns) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::prctl(PR_SET_NAME, "x) Z (y", 0, 0, 0);
    [[maybe_unused]] const auto written = ::write(ready[1], "r", 1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_TRUE(processRunning(child));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
}  // namespace zax
