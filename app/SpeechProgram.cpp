#include "app/SpeechProgram.h"

#include "base/DataFiles.h"
#include "launcher/ProgramDatabaseFile.h"

namespace zax {

bool openSpeechProgramPart(Shell& shell, const std::filesystem::path& folder,
                           std::string_view word) {
  const auto path = findProgramPath(findFileNoCase(folder, kProgramDatabaseName), word);
  if (!path) return false;
  const SplitPath split = splitProgramPath(*path);
  return shell.open(split.file, split.directory, ShowStyle::normal);
}

std::optional<WindowId> bringSpeechProgramForward(WindowControl& windows) {
  const auto program = windows.activateTitle("Clip&Talk 2.0");
  // The freeware edition's reminder, when it is up, goes in front of it.
  const auto reminder = windows.activateTitle("FREEWARE VERSION");
  return reminder ? reminder : program;
}

void closeSpeechProgram(WindowControl& windows, std::optional<WindowId> window) {
  if (!window) return;
  // Enter answers the reminder (and does nothing in the program's own
  // window); Alt+F4 then closes the program.
  if (windows.sendKeys(*window, "~")) windows.sendKeys(*window, "%({F4})");
}

}  // namespace zax
