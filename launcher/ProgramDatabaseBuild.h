#pragma once
// Building PROGRAMS.DAT: walk the roots, turn each shortcut found into a
// record unless it is left out, and write the file afresh.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Dialogs.h"
#include "launcher/FolderLister.h"
#include "launcher/MenuVisibility.h"
#include "launcher/ProgramDatabaseFile.h"
#include "launcher/ProgramScan.h"

namespace zax {

inline constexpr std::string_view kProgramDatabaseComplete = "Program Database complete.";

/// Whether a shortcut's upper-cased full path names something that is not a
/// program to start: an uninstaller, a read-me, a document, a shell folder.
bool isLeftOutByPath(std::string_view upperPath);

/// The most other names one program's menu entry gives it in the file.
inline constexpr std::size_t kMaxOtherNames = 32;

/// A program the walk found: its record under its own name, and the other
/// names its desktop entry gives it (its GenericName, then its Keywords),
/// none twice, none its own name again, and none that Windows-1252 cannot
/// hold.
struct FoundProgram {
  ProgramRecord record;
  std::vector<std::string> otherNames;
};

/// The program of a shortcut found by the walk (a UTF-8 path), in the
/// Windows-1252 text of the file; nothing when it is left out, as is a
/// desktop entry that the desktop's menu (`menu`) does not show. `problem`
/// receives a message when it is left out for a reason the user should hear.
std::optional<FoundProgram> programRecordFor(const std::string& foundPath, std::string& problem,
                                             const MenuContext& menu);

/// The records of the file: every program under its own name in the order
/// found, then each program's other names in the same order, each as a
/// record of its own with the program's path.
std::vector<ProgramRecord> programDatabaseRecords(const std::vector<FoundProgram>& programs);

/// The whole file for these records, CR LF ended.
std::string programDatabaseText(const std::vector<ProgramRecord>& records);

struct ProgramDatabaseBuild {
  std::vector<std::string> found;  ///< every shortcut found, left-out ones too
  std::size_t written = 0;         ///< programs in the file, each counted once
  bool saved = false;              ///< whether the file was written
};

/// Walks each root in turn, then writes `databaseFile` afresh with a record
/// for every shortcut that is not left out, in the order found. Unreadable
/// folders, a full found list and a failure to write are shown through
/// `dialogs`; `progress` hears of every folder entered. Desktop entries are
/// kept as the menu of `menu` shows them (by default this process's desktop).
ProgramDatabaseBuild buildProgramDatabase(const std::vector<std::string>& roots,
                                          const std::filesystem::path& databaseFile,
                                          FolderLister& lister, Dialogs& dialogs,
                                          ScanProgressFn progress = {},
                                          const MenuContext& menu = MenuContext::fromEnvironment());

}  // namespace zax
