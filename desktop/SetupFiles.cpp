#include "desktop/SetupFiles.h"

#include "base/DataFiles.h"
#include "base/TextFiles.h"

namespace zax {
namespace {

namespace fs = std::filesystem;

// The plain file `name` in `folder` (any case); nothing when there is none.
std::optional<fs::path> plainFileIn(const fs::path& folder, std::string_view name) {
  std::error_code error;
  const fs::path found = findFileNoCase(folder, name);
  if (fs::is_regular_file(found, error)) return found;
  return std::nullopt;
}

// `name` from the working folder, else from `installed`; else where it would
// be in the working folder. Always absolute: the started program runs in the
// working folder, but is named from ours.
std::string findSetupFile(const SetupPlaces& places, const std::vector<fs::path>& installed,
                          std::string_view name) {
  std::error_code error;
  if (auto found = plainFileIn(places.working, name)) return fs::absolute(*found, error).string();
  for (const auto& folder : installed) {
    if (auto found = plainFileIn(folder, name)) return fs::absolute(*found, error).string();
  }
  return fs::absolute(places.working / name, error).string();
}

}  // namespace

bool hasInstallationMarker(const fs::path& workingFolder) {
  std::error_code error;
  return fs::exists(findFileNoCase(workingFolder, kInstallationMarker), error);
}

std::error_code writeInstallationMarker(const fs::path& workingFolder) {
  return replaceFileBytes(findFileNoCase(workingFolder, kInstallationMarker),
                          std::string(kInstallationMarkerLine) + "\r\n");
}

std::vector<std::string> unpackCommand(const SetupPlaces& places) {
  return {findSetupFile(places, places.tools, kUnpackerName),
          findSetupFile(places, places.assets, kArchiveName)};
}

std::vector<std::string> installerCommand(const fs::path& workingFolder) {
  return {findSetupFile({workingFolder, {}, {}}, {}, kInstallerName)};
}

void removeSetupFiles(const fs::path& workingFolder) {
  for (const std::string_view name : {kUnpackerName, kArchiveName}) {
    const fs::path found = findFileNoCase(workingFolder, name);
    std::error_code error;
    const auto kind = fs::symlink_status(found, error).type();
    // A file, or a link (which goes, not what it points to); never a folder.
    if (kind == fs::file_type::regular || kind == fs::file_type::symlink) {
      fs::remove(found, error);
    }
  }
}

}  // namespace zax
