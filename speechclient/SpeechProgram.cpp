/*
 * Finds parts of the speech program by a word in PROGRAMS.DAT, starts them through the shell, and
 * closes the program by typing into its window. Both starters end in openShortcut, which splits
 * the path found into file and directory. Closing takes two steps: bringSpeechProgramForward picks
 * the window, and its result is what closeSpeechProgram types into.
 */
#include "speechclient/SpeechProgram.h"

#include "base/DataFiles.h"
#include "base/SpeechBus.h"
#include "launcher/ProgramDatabaseFile.h"

namespace zax {

namespace {

std::optional<TaskId> openShortcut(Shell& shell, const std::string& shortcut, ShowStyle style) {
  const SplitPath split = splitProgramPath(shortcut);
  const OpenOutcome started = shell.openProgram(split.file, split.directory, style);
  // A failed start gives nullopt, while an opened program whose process is unknown still gives a
  // value, 0, so callers must test the optional and not the number.
  if (started.result != OpenResult::opened) return std::nullopt;
  return started.process;
}

}  // namespace

std::optional<TaskId> openSpeechProgramPart(Shell& shell, const std::filesystem::path& folder,
                                            std::string_view word) {
  const auto path = findProgramPath(findFileNoCase(folder, kProgramDatabaseName), word);
  if (!path) return std::nullopt;
  return openShortcut(shell, *path, ShowStyle::normal);
}

bool isOwnSpeechProgramEntry(std::string_view shortcut) {
  return splitProgramPath(shortcut).file == cliptalk::kProgramEntryFile;
}

std::optional<TaskId> startOwnSpeechProgram(Shell& shell, const std::filesystem::path& folder) {
  const auto path =
      findProgramPath(findFileNoCase(folder, kProgramDatabaseName), kSpeechProgramWord);
  if (!path || !isOwnSpeechProgramEntry(*path)) return std::nullopt;
  return openShortcut(shell, *path, ShowStyle::minimisedNoFocus);
}

std::optional<WindowId> bringSpeechProgramForward(WindowControl& windows, TaskId started) {
  const WindowOwner speechProgram{started, kSpeechProgramWindowClass};
  const auto program = windows.activateOwnedTitle("Clip&Talk 2.0", speechProgram);
  // The freeware edition's reminder, when it is up, goes in front of it.
  const auto reminder = windows.activateOwnedTitle("FREEWARE VERSION", speechProgram);
  // The reminder was activated last, so when it is up it is the window in front, where the keys
  // must go.
  return reminder ? reminder : program;
}

void closeSpeechProgram(WindowControl& windows, std::optional<WindowId> window) {
  if (!window) return;
  // Enter answers the reminder (and does nothing in the program's own
  // window); Alt+F4 then closes the program.
  if (windows.sendKeys(*window, "~")) windows.sendKeys(*window, "%({F4})");
}

}  // namespace zax
