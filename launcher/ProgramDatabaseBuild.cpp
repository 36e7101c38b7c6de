#include "launcher/ProgramDatabaseBuild.h"

#include <algorithm>

#include "base/Text.h"
#include "base/TextFiles.h"
#include "launcher/DesktopEntry.h"

namespace zax {
namespace {

// A shortcut whose upper-cased path holds one of these is left out. The test
// is on the whole path, so everything in a folder named like this goes too.
constexpr std::string_view kLeftOutWords[] = {
    "SENDTO",     "FAVORITES", ".TXT",    ".DOC",    "UNINSTALL", "UN INSTALL",
    "UN-INSTALL", "README",    "READ ME", "READ-ME", "SHORTCUT",
};

constexpr std::string_view kDesktopExtension = ".desktop";
constexpr std::size_t kLnkExtensionLength = 4;

bool isDesktopEntryPath(std::string_view path) {
  return path.size() >= kDesktopExtension.size() &&
         toLower(path.substr(path.size() - kDesktopExtension.size())) == kDesktopExtension;
}

// The file name without its folder and without its last `extensionLength`
// characters.
std::string fileStem(std::string_view path, std::size_t extensionLength) {
  return splitProgramPath(path.substr(0, path.size() - extensionLength)).file;
}

// A display name is one line of the file: control characters become blanks.
std::string oneLine(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return name;
}

// The other names of a desktop entry's program called `ownName`: those a
// request could match (Windows-1252 holds them), each once.
std::vector<std::string> otherNamesOf(const DesktopEntry& entry, const std::string& ownName) {
  std::vector<std::string> candidates = splitDesktopList(entry.keywords, ';');
  candidates.insert(candidates.begin(), entry.genericName);
  std::vector<std::string> names;
  std::vector<std::string> taken = {upperTrim(ownName)};
  for (const std::string& candidate : candidates) {
    if (names.size() == kMaxOtherNames) break;
    std::string name = oneLine(utf8ToCp1252(candidate));
    const std::string key = upperTrim(name);
    if (key.empty() || cp1252ToUtf8(name) != candidate) continue;
    if (std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
    taken.push_back(key);
    names.push_back(std::move(name));
  }
  return names;
}

// The program of a desktop entry; nothing when the menu does not show it.
std::optional<FoundProgram> desktopEntryProgram(const std::string& foundPath, std::string pathText,
                                                const MenuContext& menu) {
  const auto entry = readDesktopEntry(foundPath);
  if (!entry || !isShownInMenu(*entry, menu)) return std::nullopt;
  std::string name = entry->name.empty() ? fileStem(pathText, kDesktopExtension.size())
                                         : oneLine(utf8ToCp1252(entry->name));
  std::vector<std::string> otherNames = otherNamesOf(*entry, name);
  return FoundProgram{{std::move(name), std::move(pathText)}, std::move(otherNames)};
}

}  // namespace

bool isLeftOutByPath(std::string_view upperPath) {
  for (auto word : kLeftOutWords) {
    if (upperPath.find(word) != std::string_view::npos) return true;
  }
  return false;
}

std::optional<FoundProgram> programRecordFor(const std::string& foundPath, std::string& problem,
                                             const MenuContext& menu) {
  problem.clear();
  // The file holds Windows-1252 text; a path that does not survive the trip
  // there and back could never be started from it.
  std::string pathText = utf8ToCp1252(foundPath);
  if (isLeftOutByPath(toUpper(pathText))) return std::nullopt;
  if (cp1252ToUtf8(pathText) != foundPath) {
    problem = pathText + ": this name cannot be kept in the program list";
    return std::nullopt;
  }
  if (isDesktopEntryPath(foundPath))
    return desktopEntryProgram(foundPath, std::move(pathText), menu);
  std::string name = oneLine(fileStem(pathText, kLnkExtensionLength));
  return FoundProgram{{std::move(name), std::move(pathText)}, {}};
}

std::vector<ProgramRecord> programDatabaseRecords(const std::vector<FoundProgram>& programs) {
  std::vector<ProgramRecord> records;
  for (const auto& program : programs) records.push_back(program.record);
  // After every own name: a reader that takes the first record whose name
  // matches finds a program by its own name before another's other name.
  for (const auto& program : programs) {
    for (const auto& name : program.otherNames) {
      records.push_back({name, program.record.shortcutPath});
    }
  }
  return records;
}

std::string programDatabaseText(const std::vector<ProgramRecord>& records) {
  std::string text;
  for (const auto& record : records) text += formatProgramRecord(record);
  return text;
}

ProgramDatabaseBuild buildProgramDatabase(const std::vector<std::string>& roots,
                                          const std::filesystem::path& databaseFile,
                                          FolderLister& lister, Dialogs& dialogs,
                                          ScanProgressFn progress, const MenuContext& menu) {
  ProgramScan scan(lister, dialogs, std::move(progress));
  for (const auto& root : roots) scan.scanRoot(root);

  std::vector<FoundProgram> programs;
  std::string problem;
  for (const auto& path : scan.found()) {
    if (auto program = programRecordFor(path, problem, menu)) {
      programs.push_back(std::move(*program));
    } else if (!problem.empty()) {
      dialogs.messageBox(problem);
    }
  }
  const std::vector<ProgramRecord> records = programDatabaseRecords(programs);

  ProgramDatabaseBuild build;
  build.found = scan.found();
  if (const auto error = replaceFileBytes(databaseFile, programDatabaseText(records))) {
    dialogs.messageBox(
        utf8ToCp1252(databaseFile.string() + " could not be written: " + error.message()));
    return build;
  }
  build.written = programs.size();
  build.saved = true;
  return build;
}

}  // namespace zax
