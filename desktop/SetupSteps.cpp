#include "desktop/SetupSteps.h"

namespace zax {

std::string_view installPressed(SetupScreen& screen, bool unpackerStarted) {
  if (!unpackerStarted) {
    // The button stays, for another try.
    screen.status = kUnpackFailedText;
    return kUnpackFailedMessage;
  }
  screen.status = kUnpackingText;
  screen.timer1.on = true;
  return {};
}

void unpackingTimeUp(SetupScreen& screen, std::optional<TaskId> installer) {
  screen.timer1.on = false;
  if (!installer) {
    screen.status = kInstallerFailedText;
    return;
  }
  screen.installer = *installer;
  screen.timer2 = {true, kFirstPollMs};
}

PollOutcome pollInstaller(SetupScreen& screen, bool installerBroughtToFront) {
  screen.timer2.intervalMs = kPollMs;
  if (installerBroughtToFront) return PollOutcome::installerInFront;
  screen.timer2.on = false;
  screen.status = kInstallerEndedText;
  screen.installButtonsShown = false;
  screen.continueShown = true;
  return PollOutcome::installerEnded;
}

}  // namespace zax
