#pragma once
// The working folder where every data file is opened by its bare name.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zax {

/// The data folder: `requested` when given, else $XDG_DATA_HOME/omnizax,
/// else ~/.local/share/omnizax.
std::filesystem::path defaultDataFolder();

/// Creates the folder when missing and makes it the working folder. An error
/// message when that fails.
std::optional<std::string> enterWorkingFolder(const std::filesystem::path& folder);

/// The folder of the running program's own binary.
std::filesystem::path programFolder();

/// The folders that hold the installed read-only assets, in search order:
/// the share folder found from the program's binary (bin/../share/omnizax,
/// so an install to any prefix works), then, for a program run from its
/// build folder, the assets made by the build and the source tree's own.
std::vector<std::filesystem::path> installedAssetFolders();

/// The folders that hold the installed helper programs (the setup's
/// unpacker), in search order: bin/../libexec/omnizax, then, for a program
/// run from its build folder, the build folder itself.
std::vector<std::filesystem::path> installedToolFolders();

}  // namespace zax
