#include "desktop/SetupSteps.h"

#include "base/Text.h"

namespace zax {
namespace {

// The last line of `text` that holds more than blanks.
std::string_view lastLine(std::string_view text) {
  std::string_view last;
  while (!text.empty()) {
    const auto lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!trimView(line).empty()) last = line;
    if (lineEnd == std::string_view::npos) break;
    text.remove_prefix(lineEnd + 1);
  }
  return last;
}

// In the window's texts "&&" stands for one "&".
std::string doubledAmpersands(std::string_view text) {
  std::string doubled;
  for (const char c : text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}

}  // namespace

std::string_view installPressed(SetupScreen& screen, std::optional<TaskId> unpacker) {
  if (!unpacker) {
    // The button stays, for another try.
    screen.status = kUnpackFailedText;
    return kUnpackFailedMessage;
  }
  screen.status = kUnpackingText;
  screen.timer1.on = true;
  return {};
}

AfterUnpacking unpackerChecked(SetupScreen& screen, const std::optional<TaskEnd>& unpacker) {
  if (!unpacker || !unpacker->failed()) return AfterUnpacking::startInstaller;
  // The install buttons stay, for another try or for Don't Install.
  screen.timer1.on = false;
  screen.status = unpackFailedStatus(*unpacker);
  return AfterUnpacking::unpackFailed;
}

std::string unpackFailedStatus(const TaskEnd& end) {
  std::string reason = utf8ToCp1252(trim(lastLine(end.errorOutput)));
  if (reason.empty()) {
    reason = end.signal != 0
                 ? "the unpacker was ended by signal " + std::to_string(end.signal)
                 : "the unpacker ended with exit status " + std::to_string(end.exitCode);
  }
  if (reason.size() > kUnpackerReasonLength)
    reason = reason.substr(0, kUnpackerReasonLength) + "...";
  return std::string(kUnpackerFailedTextStart) + doubledAmpersands(reason) +
         std::string(kUnpackerFailedTextEnd);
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
