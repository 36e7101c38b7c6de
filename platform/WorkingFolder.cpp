#include "platform/WorkingFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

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

// Whether `folder` lies inside the build folder: a program or test run from
// there finds what the build made before anything is installed.
bool insideBuildFolder(const std::filesystem::path& folder) {
  std::error_code error;
  const auto build = std::filesystem::weakly_canonical(OMNIZAX_BUILD_DIR, error);
  if (error) return false;
  const auto here = std::filesystem::weakly_canonical(folder, error);
  if (error) return false;
  const auto [buildEnd, hereAt] = std::mismatch(build.begin(), build.end(), here.begin(), here.end());
  return buildEnd == build.end();
}

}  // namespace

std::vector<std::filesystem::path> installedAssetFolders() {
  const auto binaries = programFolder();
  std::vector<std::filesystem::path> folders{(binaries / OMNIZAX_SHARE_FROM_BIN).lexically_normal()};
  if (insideBuildFolder(binaries)) {
    folders.emplace_back(OMNIZAX_BUILD_ASSETS);
    folders.emplace_back(OMNIZAX_SOURCE_ASSETS);
  }
  return folders;
}

std::vector<std::filesystem::path> installedToolFolders() {
  const auto binaries = programFolder();
  std::vector<std::filesystem::path> folders{(binaries / OMNIZAX_TOOLS_FROM_BIN).lexically_normal()};
  if (insideBuildFolder(binaries)) folders.emplace_back(OMNIZAX_BUILD_DIR);
  return folders;
}

}  // namespace zax
