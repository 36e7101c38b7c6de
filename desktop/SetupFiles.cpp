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

// `name` from the first of `installed` that holds it, named in full (the
// started program runs in the working folder, but is named from ours).
std::optional<std::string> installedFile(const std::vector<fs::path>& installed,
                                         std::string_view name) {
  for (const auto& folder : installed) {
    std::error_code error;
    if (auto found = plainFileIn(folder, name)) return fs::absolute(*found, error).string();
  }
  return std::nullopt;
}

// The stamp of `path` when it is a plain file itself, not a link to one.
std::optional<FileStamp> plainFileStamp(const fs::path& path) {
  std::error_code error;
  if (fs::symlink_status(path, error).type() != fs::file_type::regular) return std::nullopt;
  return fileStamp(path);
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

std::optional<std::vector<std::string>> unpackCommand(const SetupPlaces& places) {
  auto unpacker = installedFile(places.tools, kUnpackerName);
  auto archive = installedFile(places.assets, kArchiveName);
  if (!unpacker || !archive) return std::nullopt;
  return std::vector<std::string>{std::move(*unpacker), std::move(*archive)};
}

std::vector<UnpackedFile> unpackedFiles(const fs::path& workingFolder) {
  std::vector<UnpackedFile> unpacked;
  std::error_code error;
  for (const std::string_view name : kPackageFiles) {
    const fs::path path = fs::absolute(workingFolder / name, error);
    if (const auto stamp = plainFileStamp(path)) unpacked.push_back({path, *stamp});
  }
  return unpacked;
}

std::optional<std::vector<std::string>> installerCommand(
    const std::vector<UnpackedFile>& unpacked) {
  for (const auto& file : unpacked) {
    if (file.path.filename() == kInstallerName) return std::vector{file.path.string()};
  }
  return std::nullopt;
}

void removeUnpackedFiles(const std::vector<UnpackedFile>& unpacked) {
  for (const auto& file : unpacked) {
    std::error_code error;
    if (plainFileStamp(file.path) == file.stamp) fs::remove(file.path, error);
  }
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
