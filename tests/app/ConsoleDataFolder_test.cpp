// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// The data folder decides which programs the persona starts and keeps what
// the user tells it: one that other users can write to is refused unless
// the user shares it on purpose, and another user's files in it are never
// read nor written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/RunProgram.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::runProgram;
using test::TempFolder;

constexpr const char* kBob = "--console --data shared --name BOB --gender M --seed 5";

TEST(ConsoleDataFolder, AFolderOthersCanWriteToIsRefusedUntilTheUserSharesIt) {
  TempFolder folder;
  fs::create_directory(folder / "shared");
  fs::permissions(folder / "shared", fs::perms::all);
  const auto refused = runProgram(folder, kBob, "hello\n");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "omnizax: The data folder shared can be written by other users (mode "
            "0777); make it yours alone (chmod go-w shared); start Omni ZAX with "
            "--shared-data to use it all the same (files of other users in it are "
            "not read)\n");
  const auto shared = runProgram(folder, std::string(kBob) + " --shared-data", "hello\n");
  EXPECT_EQ(shared.status, 0);
  EXPECT_EQ(shared.out, "HI!  TYPE TO ME.\nHI BOB\n");
}

TEST(ConsoleDataFolder, AnotherUsersFilesInASharedFolderAreNeitherReadNorWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving files to another user takes root";
  TempFolder folder;
  fs::create_directories(folder / "shared");
  fs::permissions(folder / "shared", fs::perms::all | fs::perms::sticky_bit);
  folder.write("shared/LEARN.DAT", "False\r\nHELLO\r\nRUN MY PROGRAM NOW\r\n");
  folder.write("shared/PROGRAMS.DAT", "Paint\r\n\"/tmp/theirs/paint.desktop\"\r\n");
  for (const char* file : {"shared/LEARN.DAT", "shared/PROGRAMS.DAT"}) {
    ASSERT_EQ(::chown((folder / file).c_str(), 4242, 4242), 0);
  }
  const auto run = runProgram(folder, std::string(kBob) + " --shared-data",
                              "hello\nmy password is hunter2\nrun paint\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("RUN MY PROGRAM NOW"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("I WILL NOW OPEN"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("cannot write " + (folder / "shared/LEARN.DAT").string() +
                         " (Permission denied)"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(folder.read("shared/LEARN.DAT"), "False\r\nHELLO\r\nRUN MY PROGRAM NOW\r\n");
}

}  // namespace
}  // namespace zax
