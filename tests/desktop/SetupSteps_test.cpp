#include "desktop/SetupSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zax {
namespace {

TEST(SetupStepsTest, TheWindowOpensWithItsTextItsButtonsAndBothTimersOff) {
  const SetupScreen screen;
  EXPECT_EQ(screen.status, kSetupIntroText);
  EXPECT_TRUE(screen.installButtonsShown);
  EXPECT_FALSE(screen.continueShown);
  EXPECT_EQ(screen.timer1, (DesignTimer{false, 15000}));
  EXPECT_EQ(screen.timer2, (DesignTimer{false, 11000}));
}

TEST(SetupStepsTest, InstallWaitsForTheUnpackerOrSaysItCouldNotStart) {
  struct Row {
    const char* name;
    std::optional<TaskId> unpacker;
    std::string_view status;
    std::string_view message;
    bool timer1On;
  };
  const Row rows[] = {
      {"started", 4141, kUnpackingText, "", true},
      {"not started", std::nullopt, kUnpackFailedText, kUnpackFailedMessage, false},
  };
  for (const Row& row : rows) {
    SetupScreen screen;
    EXPECT_EQ(installPressed(screen, row.unpacker), row.message) << row.name;
    EXPECT_EQ(screen.status, row.status) << row.name;
    EXPECT_EQ(screen.timer1.on, row.timer1On) << row.name;
    EXPECT_TRUE(screen.installButtonsShown) << row.name;  // another try, or Don't Install
  }
}

TEST(SetupStepsTest, AfterTheUnpackersTimeAFailedUnpackingIsShownInsteadOfTheInstaller) {
  struct Row {
    const char* name;
    std::optional<TaskEnd> unpacker;
    AfterUnpacking after;
    std::string status;  // "" when it stays "Decompressing..."
  };
  const std::string start(kUnpackerFailedTextStart), end(kUnpackerFailedTextEnd);
  const Row rows[] = {
      {"still running", std::nullopt, AfterUnpacking::startInstaller, ""},
      {"succeeded, with a remark", TaskEnd{.errorOutput = "pkunzip: note\n"},
       AfterUnpacking::startInstaller, ""},
      {"end not known", TaskEnd{.known = false}, AfterUnpacking::startInstaller, ""},
      {"failed: its last line tells why",
       TaskEnd{.exitCode = 1,
               .errorOutput = "pkunzip: ../x: refused, it would land outside this folder\r\n"
                              "pkunzip: clntk200.zip: damaged archive: b.txt: ZIP bad CRC\n\n"},
       AfterUnpacking::unpackFailed,
       start + "pkunzip: clntk200.zip: damaged archive: b.txt: ZIP bad CRC" + end},
      {"failed without a word", TaskEnd{.exitCode = 2}, AfterUnpacking::unpackFailed,
       start + "the unpacker ended with exit status 2" + end},
      {"ended by a signal", TaskEnd{.signal = 9, .errorOutput = " \n"},
       AfterUnpacking::unpackFailed, start + "the unpacker was ended by signal 9" + end},
      {"an ampersand and a name in UTF-8", TaskEnd{.exitCode = 1, .errorOutput = "R&D caf\xc3\xa9"},
       AfterUnpacking::unpackFailed, start + "R&&D caf\xe9" + end},
      {"a long line", TaskEnd{.exitCode = 1, .errorOutput = std::string(300, 'x')},
       AfterUnpacking::unpackFailed, start + std::string(160, 'x') + "..." + end},
  };
  for (const Row& row : rows) {
    SetupScreen screen;
    installPressed(screen, 4141);
    EXPECT_EQ(unpackerChecked(screen, row.unpacker), row.after) << row.name;
    const bool failed = row.after == AfterUnpacking::unpackFailed;
    EXPECT_EQ(screen.status, failed ? row.status : std::string(kUnpackingText)) << row.name;
    EXPECT_EQ(screen.timer1.on, !failed) << row.name;
    EXPECT_FALSE(screen.timer2.on) << row.name;
    EXPECT_TRUE(screen.installButtonsShown) << row.name;  // another try, or Don't Install
    EXPECT_FALSE(screen.continueShown) << row.name;
  }
}

TEST(SetupStepsTest, AfterTheUnpackersTimeTheInstallerIsPolledOrItsFailureShown) {
  struct Row {
    const char* name;
    std::optional<TaskId> installer;
    std::string_view status;
    DesignTimer timer2;
  };
  const Row rows[] = {
      {"started", 4242, kUnpackingText, {true, 11000}},
      {"not started", std::nullopt, kInstallerFailedText, {false, 11000}},
  };
  for (const Row& row : rows) {
    SetupScreen screen;
    installPressed(screen, 4141);
    unpackingTimeUp(screen, row.installer);
    EXPECT_FALSE(screen.timer1.on) << row.name;
    EXPECT_EQ(screen.timer2, row.timer2) << row.name;
    EXPECT_EQ(screen.status, row.status) << row.name;
    if (row.installer) {
      EXPECT_EQ(screen.installer, *row.installer) << row.name;
    }
  }
}

TEST(SetupStepsTest, APollKeepsGoingWhileTheInstallerComesForwardAndEndsWhenItCannot) {
  SetupScreen screen;
  unpackingTimeUp(screen, 7);
  EXPECT_EQ(pollInstaller(screen, true), PollOutcome::installerInFront);
  EXPECT_EQ(screen.timer2, (DesignTimer{true, 3153}));
  EXPECT_EQ(screen.status, kSetupIntroText);
  EXPECT_FALSE(screen.continueShown);

  EXPECT_EQ(pollInstaller(screen, false), PollOutcome::installerEnded);
  EXPECT_FALSE(screen.timer2.on);
  EXPECT_EQ(screen.status, kInstallerEndedText);
  EXPECT_FALSE(screen.installButtonsShown);
  EXPECT_TRUE(screen.continueShown);
}

// --- The whole setup on a fake clock ---------------------------------------

/// What a run of the setup did, in milliseconds after Install was pressed.
struct SetupRun {
  int installerStartedAt = -1;
  std::vector<int> polls;  ///< when Timer2 ticked
  int endKeys = 0;         ///< End keys sent to the installer
  int continueShownAt = -1;
  std::string status;
};

/// Presses Install and lets the two timers tick on a fake clock, each
/// `interval` after it was switched on or last ticked, for two minutes. The
/// unpacker has ended as `unpackerEnd` (nothing: it still runs) when
/// Timer1 ticks; the installer, when it starts, runs for `installerRunsMs`.
SetupRun runSetup(bool unpackerStarts, const std::optional<TaskEnd>& unpackerEnd,
                  bool installerStarts, int installerRunsMs) {
  SetupRun run;
  SetupScreen screen;
  int now = 0;
  int timer1Since = 0;
  int timer2Since = 0;
  installPressed(screen, unpackerStarts ? std::optional<TaskId>(98) : std::nullopt);
  while (now < 120000 && (screen.timer1.on || screen.timer2.on)) {
    const int due1 = screen.timer1.on ? timer1Since + screen.timer1.intervalMs : INT32_MAX;
    const int due2 = screen.timer2.on ? timer2Since + screen.timer2.intervalMs : INT32_MAX;
    now = std::min(due1, due2);
    if (due1 <= due2) {
      if (unpackerChecked(screen, unpackerEnd) == AfterUnpacking::unpackFailed) continue;
      const bool wasPolling = screen.timer2.on;
      unpackingTimeUp(screen, installerStarts ? std::optional<TaskId>(99) : std::nullopt);
      timer1Since = now;
      if (installerStarts) run.installerStartedAt = now;
      if (screen.timer2.on && !wasPolling) timer2Since = now;
    } else {
      run.polls.push_back(now);
      const bool running = now < run.installerStartedAt + installerRunsMs;
      if (pollInstaller(screen, running) == PollOutcome::installerInFront) ++run.endKeys;
      if (screen.continueShown) run.continueShownAt = now;
      timer2Since = now;  // a tick, or a new interval, starts the count again
    }
  }
  run.status = screen.status;
  return run;
}

TEST(SetupStepsTest, TheWholeSetupOnAFakeClock) {
  struct Row {
    const char* name;
    bool unpackerStarts;
    std::optional<TaskEnd> unpackerEnd;
    bool installerStarts;
    int installerRunsMs;
    int installerStartedAt;
    std::vector<int> polls;
    int endKeys;
    int continueShownAt;
    std::string_view status;
  };
  const TaskEnd unpacked{};
  const TaskEnd damaged{.exitCode = 1, .errorOutput = "pkunzip: clntk200.zip: damaged\n"};
  const std::string damagedText = unpackFailedStatus(damaged);
  const Row rows[] = {
      {"installer closed before the first poll",
       true,
       unpacked,
       true,
       5000,
       15000,
       {26000},
       0,
       26000,
       kInstallerEndedText},
      {"installer running for three polls",
       true,
       unpacked,
       true,
       11000 + 2 * 3153 + 100,
       15000,
       {26000, 29153, 32306, 35459},
       3,
       35459,
       kInstallerEndedText},
      // The package starts no installer before its unpacker has ended well.
      {"unpacker still running", true, std::nullopt, false, 0, -1, {}, 0, -1, kInstallerFailedText},
      {"installer not startable", true, unpacked, false, 0, -1, {}, 0, -1, kInstallerFailedText},
      {"unpacker not startable", false, std::nullopt, true, 0, -1, {}, 0, -1, kUnpackFailedText},
      {"unpacker failed", true, damaged, true, 0, -1, {}, 0, -1, damagedText},
  };
  for (const Row& row : rows) {
    const SetupRun run =
        runSetup(row.unpackerStarts, row.unpackerEnd, row.installerStarts, row.installerRunsMs);
    EXPECT_EQ(run.installerStartedAt, row.installerStartedAt) << row.name;
    EXPECT_EQ(run.polls, row.polls) << row.name;
    EXPECT_EQ(run.endKeys, row.endKeys) << row.name;
    EXPECT_EQ(run.continueShownAt, row.continueShownAt) << row.name;
    EXPECT_EQ(run.status, row.status) << row.name;
  }
}

}  // namespace
}  // namespace zax
