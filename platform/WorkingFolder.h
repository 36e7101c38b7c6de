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

/// The folders that hold the installed read-only assets, in search order.
std::vector<std::filesystem::path> installedAssetFolders();

}  // namespace zax
