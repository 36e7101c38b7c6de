// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// The speech program's package through one first-run setup: the installed
// unpacker run on the installed archive, what its unpacking put into the
// working folder, the installer that came out of it, and the clean-up.
// Only an installer that our own unpacker put there, and only once that
// unpacker has ended well, is ever started: whatever else lies in the
// working folder under its name is the user's.

#include <optional>
#include <vector>

#include "desktop/SetupFiles.h"
#include "platform/TaskLauncher.h"

namespace zax {

class SetupPackage {
 public:
  explicit SetupPackage(SetupPlaces places) : places_(std::move(places)) {}

  const std::filesystem::path& workingFolder() const { return places_.working; }

  /// "Pkunzip Clntk200.zip" in the working folder, minimised without focus;
  /// its task id, or nothing when the package is not installed or the
  /// unpacker could not start. What an earlier unpacking of this setup put
  /// there goes first, as the unpacker writes over nothing; while an
  /// unpacker of ours still runs, no second one starts and its id comes
  /// again.
  std::optional<TaskId> startUnpacker(TaskLauncher& tasks);

  /// How the last unpacker ended; nothing while it runs or before one started.
  std::optional<TaskEnd> unpackerEnd(TaskLauncher& tasks);

  /// "Setup.exe", maximised: the installer that the last unpacker put into
  /// the working folder, once that unpacker has ended well; nothing while
  /// it runs, after it failed, when it left no installer, or when the
  /// installer could not start.
  std::optional<TaskId> startInstaller(TaskLauncher& tasks);

  /// Removes what unpacking put into the working folder (what is still as
  /// it left it), then the unpacker and the archive named there.
  void removeAll(TaskLauncher& tasks);

 private:
  /// Once the running unpacker has ended: how, and what it put there.
  void noteUnpackerEnd(TaskLauncher& tasks);

  /// One unpacking: its unpacker while it runs, then how it ended and
  /// what it put there.
  struct Unpacking {
    std::optional<TaskId> running;
    std::optional<TaskEnd> ended;
    std::vector<UnpackedFile> before;  ///< the package's files there before it started
    std::vector<UnpackedFile> made;    ///< what it put there
  };

  SetupPlaces places_;
  Unpacking last_;
};

}  // namespace zax
