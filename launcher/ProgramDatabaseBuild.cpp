#include "launcher/ProgramDatabaseBuild.h"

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

// The display name of a desktop entry; nothing when the menu does not show it.
std::optional<std::string> desktopEntryName(const std::string& foundPath, std::string_view pathText,
                                            const MenuContext& menu) {
  const auto entry = readDesktopEntry(foundPath);
  if (!entry || !isShownInMenu(*entry, menu)) return std::nullopt;
  if (entry->name.empty()) return fileStem(pathText, kDesktopExtension.size());
  return utf8ToCp1252(entry->name);
}

}  // namespace

bool isLeftOutByPath(std::string_view upperPath) {
  for (auto word : kLeftOutWords) {
    if (upperPath.find(word) != std::string_view::npos) return true;
  }
  return false;
}

std::optional<ProgramRecord> programRecordFor(const std::string& foundPath, std::string& problem,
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
  std::optional<std::string> name;
  if (isDesktopEntryPath(foundPath)) {
    name = desktopEntryName(foundPath, pathText, menu);
  } else {
    name = fileStem(pathText, kLnkExtensionLength);
  }
  if (!name) return std::nullopt;
  return ProgramRecord{oneLine(std::move(*name)), std::move(pathText)};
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

  std::vector<ProgramRecord> records;
  std::string problem;
  for (const auto& path : scan.found()) {
    if (auto record = programRecordFor(path, problem, menu)) {
      records.push_back(std::move(*record));
    } else if (!problem.empty()) {
      dialogs.messageBox(problem);
    }
  }

  ProgramDatabaseBuild build;
  build.found = scan.found();
  if (const auto error = replaceFileBytes(databaseFile, programDatabaseText(records))) {
    dialogs.messageBox(
        utf8ToCp1252(databaseFile.string() + " could not be written: " + error.message()));
    return build;
  }
  build.written = records.size();
  build.saved = true;
  return build;
}

}  // namespace zax
