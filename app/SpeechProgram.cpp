#include "app/SpeechProgram.h"

#include "engine/DataFiles.h"
#include "launcher/ProgramDatabaseFile.h"

namespace zax {

bool openSpeechProgramPart(Shell& shell, const std::filesystem::path& folder,
                           std::string_view word) {
  const auto path = findProgramPath(findFileNoCase(folder, kProgramDatabaseName), word);
  if (!path) return false;
  const SplitPath split = splitProgramPath(*path);
  return shell.open(split.file, split.directory, ShowStyle::normal);
}

void bringSpeechProgramForward(WindowControl& windows) {
  windows.activateTitle("Clip&Talk 2.0");
  // The freeware edition's reminder, when it is up, goes in front of it.
  windows.activateTitle("FREEWARE VERSION");
}

void closeSpeechProgram(WindowControl& windows) {
  windows.sendKeys("~");
  windows.sendKeys("%({F4})");
}

}  // namespace zax
