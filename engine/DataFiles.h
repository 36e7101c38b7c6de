#pragma once
// Where the data files lie: the working folder, where every data file is
// opened by its bare name, and the folders of read-only assets behind it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zax {

/// The folders the engine reads and writes.
struct DataFolders {
  std::filesystem::path working = ".";            ///< LEARN.DAT, PROGRAMS.DAT, person files
  std::vector<std::filesystem::path> assets;      ///< read-only assets, searched after `working`
};

/// The file `name` in `folder`, matched without regard to case; when no entry
/// matches, `folder / name` (so a writer creates it under that name).
std::filesystem::path findFileNoCase(const std::filesystem::path& folder, std::string_view name);

/// A read-only asset: the working folder first, then each asset folder, each
/// matched without regard to case. Nothing when no folder holds it.
std::optional<std::filesystem::path> findAsset(const DataFolders& folders, std::string_view name);

}  // namespace zax
