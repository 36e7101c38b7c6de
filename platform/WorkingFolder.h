#pragma once
// The working folder where every data file is opened by its bare name.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/BuildMarker.h"

namespace zax {

/// The data folder: `requested` when given, else $XDG_DATA_HOME/omnizax,
/// else ~/.local/share/omnizax.
std::filesystem::path defaultDataFolder();

/// Creates the folder when missing and makes it the working folder. An error
/// message when that fails.
std::optional<std::string> enterWorkingFolder(const std::filesystem::path& folder);

/// The folder of the running program's own binary.
std::filesystem::path programFolder();

/// What a build marker names: lines "assets PATH" and "tools PATH", each
/// kind in search order.
struct BuildFolders {
  std::vector<std::filesystem::path> assets;
  std::vector<std::filesystem::path> tools;
};

/// Reads a build marker's text; lines of another kind and relative paths
/// are passed over.
BuildFolders parseBuildFolders(std::string_view text);

/// The build folders for a program whose binary lies in `binaries`: from
/// the marker in that folder or in its parent; nothing for an installed
/// program.
std::optional<BuildFolders> buildFoldersFor(const std::filesystem::path& binaries);

/// The folders that hold the installed read-only assets, in search order:
/// the share folder found from the program's binary (bin/../share/omnizax,
/// so an install to any prefix works), then, for a program run from its
/// build folder, the folders its build marker names.
std::vector<std::filesystem::path> installedAssetFolders();

/// The folders that hold the installed helper programs (the setup's
/// unpacker), in search order: bin/../libexec/omnizax, then, for a program
/// run from its build folder, the folders its build marker names.
std::vector<std::filesystem::path> installedToolFolders();

}  // namespace zax
