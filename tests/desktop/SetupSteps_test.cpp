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
    bool started;
    std::string_view status;
    std::string_view message;
    bool timer1On;
  };
  const Row rows[] = {
      {"started", true, kUnpackingText, "", true},
      {"not started", false, kUnpackFailedText, kUnpackFailedMessage, false},
  };
  for (const Row& row : rows) {
    SetupScreen screen;
    EXPECT_EQ(installPressed(screen, row.started), row.message) << row.name;
    EXPECT_EQ(screen.status, row.status) << row.name;
    EXPECT_EQ(screen.timer1.on, row.timer1On) << row.name;
    EXPECT_TRUE(screen.installButtonsShown) << row.name;  // another try, or Don't Install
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
    installPressed(screen, true);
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
  std::vector<int> polls;      ///< when Timer2 ticked
  int endKeys = 0;             ///< End keys sent to the installer
  int continueShownAt = -1;
  std::string status;
};

/// Presses Install and lets the two timers tick on a fake clock, each
/// `interval` after it was switched on or last ticked, for two minutes. The
/// installer, when it starts, runs for `installerRunsMs`.
SetupRun runSetup(bool unpackerStarts, bool installerStarts, int installerRunsMs) {
  SetupRun run;
  SetupScreen screen;
  int now = 0;
  int timer1Since = 0;
  int timer2Since = 0;
  installPressed(screen, unpackerStarts);
  while (now < 120000 && (screen.timer1.on || screen.timer2.on)) {
    const int due1 = screen.timer1.on ? timer1Since + screen.timer1.intervalMs : INT32_MAX;
    const int due2 = screen.timer2.on ? timer2Since + screen.timer2.intervalMs : INT32_MAX;
    now = std::min(due1, due2);
    if (due1 <= due2) {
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
    bool installerStarts;
    int installerRunsMs;
    int installerStartedAt;
    std::vector<int> polls;
    int endKeys;
    int continueShownAt;
    std::string_view status;
  };
  const Row rows[] = {
      {"installer closed before the first poll", true, true, 5000, 15000, {26000}, 0, 26000,
       kInstallerEndedText},
      {"installer running for three polls", true, true, 11000 + 2 * 3153 + 100, 15000,
       {26000, 29153, 32306, 35459}, 3, 35459, kInstallerEndedText},
      {"installer not startable", true, false, 0, -1, {}, 0, -1, kInstallerFailedText},
      {"unpacker not startable", false, true, 0, -1, {}, 0, -1, kUnpackFailedText},
  };
  for (const Row& row : rows) {
    const SetupRun run = runSetup(row.unpackerStarts, row.installerStarts, row.installerRunsMs);
    EXPECT_EQ(run.installerStartedAt, row.installerStartedAt) << row.name;
    EXPECT_EQ(run.polls, row.polls) << row.name;
    EXPECT_EQ(run.endKeys, row.endKeys) << row.name;
    EXPECT_EQ(run.continueShownAt, row.continueShownAt) << row.name;
    EXPECT_EQ(run.status, row.status) << row.name;
  }
}

}  // namespace
}  // namespace zax
