// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "desktop/SetupPackage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/RecordingTaskLauncher.h"
#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::RecordingTaskLauncher;
using test::TempFolder;

/// A launcher that starts nothing, but whose unpacker puts `unpacks` into
/// its working folder as it starts, as a quick one does before its start
/// has returned.
class UnpackingLauncher final : public TaskLauncher {
 public:
  std::optional<TaskId> startTask(const std::vector<std::string>& commandLine,
                                  const fs::path& workingFolder, ShowStyle style) override {
    const auto task = recording.startTask(commandLine, workingFolder, style);
    if (task && commandLine.front().ends_with("/pkunzip")) {
      for (const auto& name : unpacks) std::ofstream(workingFolder / name) << "unpacked";
    }
    return task;
  }
  std::optional<TaskEnd> taskEnded(TaskId task) override { return recording.taskEnded(task); }

  RecordingTaskLauncher recording;
  std::vector<std::string> unpacks{"Setup", "cliptalk", "README.TXT"};
};

/// A working folder and the package installed beside it.
struct Package {
  TempFolder working, share, tools;
  UnpackingLauncher tasks;
  SetupPackage package{{working.path(), {share.path()}, {tools.path()}}};
  Package() {
    share.write("clntk200.zip", "archive");
    tools.write("pkunzip", "unpacker");
  }
  const std::vector<RecordingTaskLauncher::Start>& starts() const { return tasks.recording.starts; }
  void ended(TaskId task, const TaskEnd& end = {}) { tasks.recording.ends[task] = end; }
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(working.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(SetupPackageTest, OnlyTheInstallerOurUnpackerPutThereStartsOnceItHasEndedWell) {
  struct Row {
    const char* name;
    std::optional<TaskEnd> unpackerEnd;  // nothing: it still runs
    bool installerStarts;
  };
  const Row rows[] = {
      {"ended well", TaskEnd{}, true},
      {"still unpacking", std::nullopt, false},
      {"failed", TaskEnd{.exitCode = 1}, false},
      {"ended by a signal", TaskEnd{.signal = 9}, false},
      {"an end the system could not tell", TaskEnd{.known = false}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Package setup;
    // What the user dropped into the working folder is never run.
    setup.working.write("PKUNZIP", "dropped");
    setup.working.write("CLNTK200.ZIP", "dropped");
    setup.working.write("SETUP", "dropped");
    ASSERT_EQ(setup.package.startUnpacker(setup.tasks), TaskId{100});
    if (row.unpackerEnd) setup.ended(100, *row.unpackerEnd);
    EXPECT_EQ(setup.package.startInstaller(setup.tasks).has_value(), row.installerStarts);
    EXPECT_EQ(setup.package.unpackerEnd(setup.tasks).has_value(), row.unpackerEnd.has_value());

    const auto& unpacker = setup.starts().front();
    EXPECT_EQ(unpacker.commandLine,
              (std::vector<std::string>{(setup.tools / "pkunzip").string(),
                                        (setup.share / "clntk200.zip").string()}));
    EXPECT_EQ(unpacker.workingFolder, setup.working.path());
    EXPECT_TRUE(unpacker.style == ShowStyle::minimisedNoFocus);
    ASSERT_EQ(setup.starts().size(), row.installerStarts ? 2u : 1u);
    if (!row.installerStarts) continue;
    const auto& installer = setup.starts()[1];
    EXPECT_EQ(installer.commandLine, std::vector<std::string>{(setup.working / "Setup").string()});
    EXPECT_EQ(installer.workingFolder, setup.working.path());
    EXPECT_TRUE(installer.style == ShowStyle::maximised);
  }
}

TEST(SetupPackageTest, HowTheUnpackerEndedIsToldOnceItHasEnded) {
  Package setup;
  EXPECT_EQ(setup.package.unpackerEnd(setup.tasks), std::nullopt);
  setup.package.startUnpacker(setup.tasks);
  EXPECT_EQ(setup.package.unpackerEnd(setup.tasks), std::nullopt);
  setup.ended(100, {.exitCode = 1, .errorOutput = "pkunzip: Setup: refused\n"});
  const auto end = setup.package.unpackerEnd(setup.tasks);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->exitCode, 1);
  EXPECT_EQ(end->errorOutput, "pkunzip: Setup: refused\n");
}

TEST(SetupPackageTest, AnInstallerThatOurUnpackerDidNotMakeIsNeverStarted) {
  for (const bool thereBefore : {true, false}) {
    SCOPED_TRACE(thereBefore ? "a Setup there before the unpacking"
                             : "a Setup there after an unpacker that did not start");
    Package setup;
    if (thereBefore) {
      setup.working.write("Setup", "dropped");
      setup.tasks.unpacks = {"cliptalk"};
      ASSERT_TRUE(setup.package.startUnpacker(setup.tasks));
    } else {
      // The last unpacking's installer goes with it when Install is pressed again.
      ASSERT_TRUE(setup.package.startUnpacker(setup.tasks));
      setup.ended(100);
      setup.tasks.recording.answers = {std::nullopt};
      ASSERT_FALSE(setup.package.startUnpacker(setup.tasks));
      setup.working.write("Setup", "dropped");
    }
    setup.ended(100);
    const std::size_t starts = setup.starts().size();
    EXPECT_EQ(setup.package.startInstaller(setup.tasks), std::nullopt);
    EXPECT_EQ(setup.starts().size(), starts);
  }
}

TEST(SetupPackageTest, NothingStartsWhenThePackageIsNotInstalled) {
  Package setup;
  fs::remove(setup.tools / "pkunzip");
  setup.working.write("pkunzip", "dropped");
  EXPECT_EQ(setup.package.startUnpacker(setup.tasks), std::nullopt);
  EXPECT_TRUE(setup.starts().empty());
}

// The clean-up after the setup, and before another Install: what the
// unpacking put there goes, the user's files of the same names stay.
TEST(SetupPackageTest, WhatTheUnpackingPutThereGoesAndNothingElse) {
  struct Row {
    const char* name;
    TaskEnd unpackerEnd;
  };
  const Row rows[] = {
      {"ended well", {}},
      {"failed after some files", {.exitCode = 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Package setup;
    setup.working.write("README.TXT", "the user's read-me");
    setup.working.write("LEARN.DAT", "the user's facts");
    setup.working.write("pkunzip", "taken by the clean-up as well");
    setup.tasks.unpacks = {"Setup", "cliptalk"};
    setup.package.startUnpacker(setup.tasks);
    setup.ended(100, row.unpackerEnd);
    setup.package.removeAll(setup.tasks);
    EXPECT_EQ(setup.listing(), (std::vector<std::string>{"LEARN.DAT", "README.TXT"}));
    EXPECT_EQ(setup.working.read("README.TXT"), "the user's read-me");
    EXPECT_TRUE(fs::exists(setup.share / "clntk200.zip"));
    EXPECT_TRUE(fs::exists(setup.tools / "pkunzip"));
  }
}

TEST(SetupPackageTest, AnotherInstallWaitsForARunningUnpackerOrFirstRemovesWhatTheLastOneLeft) {
  Package setup;
  setup.tasks.recording.answers = {100, 101};
  ASSERT_EQ(setup.package.startUnpacker(setup.tasks), TaskId{100});
  // Pressed again while it unpacks: the same unpacker is waited for.
  EXPECT_EQ(setup.package.startUnpacker(setup.tasks), TaskId{100});
  EXPECT_EQ(setup.starts().size(), 1u);

  setup.ended(100);
  setup.working.write("LEARN.DAT", "the user's facts");
  setup.tasks.unpacks = {};
  EXPECT_EQ(setup.package.startUnpacker(setup.tasks), TaskId{101});
  EXPECT_EQ(setup.starts().size(), 2u);
  EXPECT_EQ(setup.listing(), std::vector<std::string>{"LEARN.DAT"});
  // The next unpacker's end is its own: while it runs, nothing starts.
  EXPECT_EQ(setup.package.unpackerEnd(setup.tasks), std::nullopt);
  EXPECT_EQ(setup.package.startInstaller(setup.tasks), std::nullopt);
}

}  // namespace
}  // namespace zax
