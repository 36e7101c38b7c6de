#include "platform/WorkingFolder.h"

#include <cstdlib>
#include <system_error>

#include "base/TextFiles.h"

namespace zax {

std::filesystem::path defaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "omnizax";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "omnizax";
  }
  return std::filesystem::current_path() / "omnizax-data";
}

std::optional<std::string> enterWorkingFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return "Cannot create the data folder " + folder.string() + ": " + error.message();
  std::filesystem::current_path(folder, error);
  if (error) return "Cannot enter the data folder " + folder.string() + ": " + error.message();
  return std::nullopt;
}

std::filesystem::path programFolder() {
  std::error_code error;
  const auto binary = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : binary.parent_path();
}

namespace {

namespace fs = std::filesystem;

// How much of a build marker is read: a few paths, far less than this.
constexpr std::size_t kMaxMarkerBytes = 64 * 1024;

// The build folders of a program run from its build, else nothing.
std::optional<BuildFolders> buildFoldersOfThisProgram() {
  static const std::optional<BuildFolders> folders = buildFoldersFor(programFolder());
  return folders;
}

}  // namespace

BuildFolders parseBuildFolders(std::string_view text) {
  BuildFolders folders;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, blank);
    const fs::path folder(line.substr(blank + 1));
    // Only whole paths: a relative one would depend on where the program was started.
    if (!folder.is_absolute()) continue;
    if (key == "assets") folders.assets.push_back(folder);
    if (key == "tools") folders.tools.push_back(folder);
  }
  return folders;
}

std::optional<BuildFolders> buildFoldersFor(const fs::path& binaries) {
  const auto marker = buildMarkerFor(binaries);
  if (!marker) return std::nullopt;
  std::error_code error;
  const auto text = readFilePrefix(*marker, kMaxMarkerBytes, error);
  if (!text) return std::nullopt;
  return parseBuildFolders(*text);
}

std::vector<std::filesystem::path> installedAssetFolders() {
  const auto binaries = programFolder();
  std::vector<std::filesystem::path> folders{
      (binaries / OMNIZAX_SHARE_FROM_BIN).lexically_normal()};
  if (const auto build = buildFoldersOfThisProgram()) {
    folders.insert(folders.end(), build->assets.begin(), build->assets.end());
  }
  return folders;
}

std::vector<std::filesystem::path> installedToolFolders() {
  const auto binaries = programFolder();
  std::vector<std::filesystem::path> folders{
      (binaries / OMNIZAX_TOOLS_FROM_BIN).lexically_normal()};
  if (const auto build = buildFoldersOfThisProgram()) {
    folders.insert(folders.end(), build->tools.begin(), build->tools.end());
  }
  return folders;
}

}  // namespace zax
