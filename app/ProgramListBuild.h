#pragma once
// Building the program list outside the windows: the batch option
// --build-program-list and the console's /update-programs.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "launcher/ProgramDatabaseBuild.h"
#include "platform/Music.h"

namespace zax {

/// The folders to walk: `scanRoot` (made absolute against the current
/// folder) when given, else the desktop's menu folders.
std::vector<std::string> programScanRoots(const std::optional<std::string>& scanRoot);

/// Whether `workingFolder` holds PROGRAMS.DAT, under that name in any case.
bool hasProgramList(const std::filesystem::path& workingFolder);

/// Walks `roots` and writes PROGRAMS.DAT in `workingFolder` (over the file
/// there in whatever case it is named); `progress` hears of every folder
/// entered. Problems are shown through `dialogs`.
ProgramDatabaseBuild writeProgramList(const std::vector<std::string>& roots,
                                      const std::filesystem::path& workingFolder, Dialogs& dialogs,
                                      ScanProgressFn progress = {});

/// Walks `roots` and writes PROGRAMS.DAT in the working folder, with the
/// walk's music playing until the file is written; `announce` shows
/// "Program Database complete." once it is.
ProgramDatabaseBuild buildProgramList(const std::vector<std::string>& roots, Dialogs& dialogs,
                                      Music& music, bool announce);

/// Message boxes for a run without a conversation: each text becomes a line
/// on standard error.
class StandardErrorDialogs final : public Dialogs {
 public:
  Answer messageBox(std::string_view text, std::string_view, Buttons buttons, Icon) override;
  std::optional<std::string> inputBox(std::string_view, std::string_view,
                                      std::string_view) override {
    return std::nullopt;
  }
  std::string openFile(std::string_view, std::string_view) override { return ""; }
  void beep() override {}
};

}  // namespace zax
