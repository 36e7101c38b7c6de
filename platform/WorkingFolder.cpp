#include "platform/WorkingFolder.h"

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

std::vector<std::filesystem::path> installedAssetFolders() {
  // The installed share folder, then, for a program run straight from its
  // build folder, the assets made by the build and the source tree's own.
  return {OMNIZAX_SHARE_DIR, OMNIZAX_BUILD_ASSETS, OMNIZAX_SOURCE_ASSETS};
}

}  // namespace zax
