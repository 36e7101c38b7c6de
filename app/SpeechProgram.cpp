#include "app/SpeechProgram.h"

#include "base/DataFiles.h"
#include "launcher/ProgramDatabaseFile.h"

namespace zax {

std::optional<TaskId> openSpeechProgramPart(Shell& shell, const std::filesystem::path& folder,
                                            std::string_view word) {
  const auto path = findProgramPath(findFileNoCase(folder, kProgramDatabaseName), word);
  if (!path) return std::nullopt;
  const SplitPath split = splitProgramPath(*path);
  const OpenOutcome started = shell.openProgram(split.file, split.directory, ShowStyle::normal);
  if (started.result != OpenResult::opened) return std::nullopt;
  return started.process;
}

std::optional<WindowId> bringSpeechProgramForward(WindowControl& windows, TaskId started) {
  const WindowOwner speechProgram{started, kSpeechProgramWindowClass};
  const auto program = windows.activateOwnedTitle("Clip&Talk 2.0", speechProgram);
  // The freeware edition's reminder, when it is up, goes in front of it.
  const auto reminder = windows.activateOwnedTitle("FREEWARE VERSION", speechProgram);
  return reminder ? reminder : program;
}

void closeSpeechProgram(WindowControl& windows, std::optional<WindowId> window) {
  if (!window) return;
  // Enter answers the reminder (and does nothing in the program's own
  // window); Alt+F4 then closes the program.
  if (windows.sendKeys(*window, "~")) windows.sendKeys(*window, "%({F4})");
}

}  // namespace zax
