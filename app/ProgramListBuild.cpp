#include "app/ProgramListBuild.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "base/DataFiles.h"
#include "base/Text.h"
#include "launcher/LinuxFolderLister.h"
#include "launcher/ScanRoots.h"

namespace zax {

std::vector<std::string> programScanRoots(const std::optional<std::string>& scanRoot) {
  if (!scanRoot) return defaultScanRoots(scanEnvironmentFromProcess());
  std::error_code error;
  const auto absolute = std::filesystem::absolute(*scanRoot, error);
  return {error ? *scanRoot : absolute.lexically_normal().string()};
}

bool hasProgramList(const std::filesystem::path& workingFolder) {
  std::error_code error;
  return std::filesystem::is_regular_file(findFileNoCase(workingFolder, kProgramDatabaseName),
                                          error);
}

ProgramDatabaseBuild writeProgramList(const std::vector<std::string>& roots,
                                      const std::filesystem::path& workingFolder, Dialogs& dialogs,
                                      ScanProgressFn progress) {
  LinuxFolderLister lister;
  return buildProgramDatabase(roots, findFileNoCase(workingFolder, kProgramDatabaseName), lister,
                              dialogs, std::move(progress));
}

ProgramDatabaseBuild buildProgramList(const std::vector<std::string>& roots, Dialogs& dialogs,
                                      Music& music, bool announce) {
  music.playMusic("ZAX1.MID");
  auto build = writeProgramList(roots, ".", dialogs);
  if (announce && build.saved) dialogs.messageBox(kProgramDatabaseComplete);
  music.stopMusic();
  return build;
}

Answer StandardErrorDialogs::messageBox(std::string_view text, std::string_view, Buttons buttons,
                                        Icon) {
  std::cerr << "omnizax: " << cp1252ToUtf8(text) << '\n';
  return buttons == Buttons::ok ? Answer::ok : Answer::cancel;
}

}  // namespace zax
