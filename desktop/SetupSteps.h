#pragma once
// UNZIP, the first-run setup, one event at a time: what its status text
// says, which buttons show and which of its two timers run, from the press
// of Install through the wait for the unpacker and the polls of the
// installer to "Continue Setup". The window shows this state and carries
// out what each step asks of the other programs.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TaskLauncher.h"
#include "platform/WindowControl.h"

namespace zax {

// The window's texts. In its labels and buttons a doubled "&&" shows as one
// "&"; the message boxes show their texts as they are.
inline constexpr std::string_view kSetupCaption = "Omni ZAX Setup";
inline constexpr std::string_view kSetupHeading = "Part 2 of Omni ZAX Setup";
inline constexpr std::string_view kSetupIntroText =
    "Now you must install the program Clip&&Talk onto your computer.  Omni ZAX will start the "
    "Clip&&Talk Setup Program.  Clip&&Talk 2.0 will give Omni ZAX the ability to speak through "
    "your sound card.  If you don't have a sound card or you already have Clip&&Talk installed "
    "on your system please don't install this program.";
inline constexpr std::string_view kUnpackingText =
    "Decompressing Clip&&Talk Files.  This will take about 15 seconds. Please wait...";
inline constexpr std::string_view kUnpackFailedText =
    "An error occured.  Please try again or just don't install Clip&&talk";
inline constexpr std::string_view kUnpackFailedMessage =
    "An error occured. Cannot decompress Clip&Talk files.  Clip&Talk cannot be installed";
/// The status when the unpacker has ended with a failure: these two around
/// why (see unpackFailedStatus).
inline constexpr std::string_view kUnpackerFailedTextStart =
    "An error occured.  Clip&&Talk files could not be decompressed (";
inline constexpr std::string_view kUnpackerFailedTextEnd =
    ").  Please try again or just don't install Clip&&Talk.";
/// How much of the unpacker's own message the status shows.
inline constexpr std::size_t kUnpackerReasonLength = 160;
inline constexpr std::string_view kInstallerFailedText =
    "An error occured.  Please try again or just don't install Clip&&Talk.";
inline constexpr std::string_view kInstallerEndedText =
    "Clip&&Talk Setup is complete.  Please click Continue to continue Omni ZAX installation.";
inline constexpr std::string_view kInstallCaption = "Install Clip&&Talk";
inline constexpr std::string_view kDontInstallCaption = "Don't Install Clip&&Talk";
inline constexpr std::string_view kContinueCaption = "Continue Setup";
inline constexpr std::string_view kDontInstallTitle = "Cancel Clip&Talk Installation";
inline constexpr std::string_view kDontInstallQuestion =
    "If you don't Install Clip&Talk Omni Zax WILL NOT SPEAK.  The Clip&Talk installation "
    "program will be deleted if you do this.  Are you sure you don't want to install Clip&Talk?";

/// Timer1: how long unpacking is given before the installer is started.
inline constexpr int kUnpackWaitMs = 15000;
/// Timer2: the first poll after the installer started, then every poll after.
inline constexpr int kFirstPollMs = 11000;
inline constexpr int kPollMs = 3153;

/// A timer of the design: whether it runs, and its interval.
struct DesignTimer {
  bool on = false;
  int intervalMs = 0;
  friend bool operator==(const DesignTimer&, const DesignTimer&) = default;
};

/// The setup window between two events.
struct SetupScreen {
  std::string status{kSetupIntroText};  ///< Label1
  bool installButtonsShown = true;      ///< Install and Don't Install
  bool continueShown = false;           ///< Continue Setup
  DesignTimer timer1{false, kUnpackWaitMs};
  DesignTimer timer2{false, kFirstPollMs};
  TaskId installer = 0;  ///< the running installer, kept between polls
};

/// "Install Clip&&Talk", once the unpacker's start was tried: while it
/// unpacks (`unpacker` is its task id), Timer1 waits; when it could not
/// start, the status says so and the returned text is shown in a message
/// box ("" when there is none).
std::string_view installPressed(SetupScreen& screen, std::optional<TaskId> unpacker);

/// What Timer1 leads to once unpacking has had its time.
enum class AfterUnpacking {
  startInstaller,  ///< the installer's start is tried (only one our unpacker made starts)
  unpackFailed,    ///< the unpacker has ended with a failure
};

/// Timer1, before the installer is started: `unpacker` is how the unpacker
/// ended (nothing while it still runs). When it failed, Timer1 stops, the
/// status says why, and the installer is not started: Install can be
/// pressed again. Otherwise the installer's start is tried, which fails
/// while the unpacker still runs (see SetupPackage).
AfterUnpacking unpackerChecked(SetupScreen& screen, const std::optional<TaskEnd>& unpacker);

/// The status for an unpacker that failed as `end` tells: the last line of
/// its error output (shortened), else its exit status or signal.
std::string unpackFailedStatus(const TaskEnd& end);

/// Timer1: unpacking has had its time and the installer's start was tried;
/// `installer` is its task id when it started. Timer1 stops; Timer2 polls
/// a started installer, else the status says it could not start.
void unpackingTimeUp(SetupScreen& screen, std::optional<TaskId> installer);

/// What a poll of the installer leads to.
enum class PollOutcome {
  installerInFront,  ///< it runs: the End key goes to it
  installerEnded,    ///< it has ended: the setup's window comes to the front
};

/// Timer2: the installer's window was brought to the front, or could not
/// be because it has ended. From now on the polls come every 3153 ms; once
/// it has ended they stop and only "Continue Setup" is offered.
PollOutcome pollInstaller(SetupScreen& screen, bool installerBroughtToFront);

}  // namespace zax
