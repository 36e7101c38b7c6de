#pragma once
// Where the data files lie: the working folder, where every data file is
// opened by its bare name, and the folders of read-only assets behind it.
// Names are matched without regard to case, as on the file system the data
// files come from.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextFiles.h"

namespace zax {

/// The folders the engine reads and writes.
struct DataFolders {
  std::filesystem::path working = ".";        ///< LEARN.DAT, PROGRAMS.DAT, person files
  std::vector<std::filesystem::path> assets;  ///< read-only assets, searched after `working`
};

/// A file found by name, and its stamp as it was found.
struct FoundFile {
  std::filesystem::path path;
  FileStamp stamp;
};

/// Finds files by name without regard to case. Each folder's listing is
/// kept and read again only when the folder's stamp changes (a name added,
/// removed or renamed changes it), or when it was read in the same tick of
/// the file system's clock as the folder's last change, which a change made
/// after it could share. So a repeated search costs one look at the folder
/// and one at the file found.
class DataFileFinder {
 public:
  /// The entry of `folder` named `name`, the exact name first, else the
  /// first whose name matches without regard to case; nothing when the
  /// folder holds none or cannot be read.
  [[nodiscard]] std::optional<FoundFile> find(const std::filesystem::path& folder,
                                              std::string_view name);

  /// A read-only asset: the first plain file named `name` in the working
  /// folder, then in each asset folder. The working folder is looked at
  /// every time; the asset folders hold what the program's installation put
  /// there, so each is listed at its first search and kept for the
  /// finder's life (a found asset is still looked at every time, and one
  /// that has gone is looked for afresh).
  [[nodiscard]] std::optional<FoundFile> findAsset(const DataFolders& folders,
                                                   std::string_view name);

 private:
  /// How often a folder itself is looked at.
  enum class Looks { everySearch, once };
  /// A name looked for in a listing, and the path of the entry it matched.
  struct Match {
    std::string name;
    std::optional<std::filesystem::path> path;  ///< nothing: no entry matched
  };
  struct Listing {
    std::filesystem::path folder;
    bool missing = false;  ///< no such folder (kept only for a folder looked at once)
    FileStamp stamp;
    bool settled = false;  ///< may be used again while the folder's stamp holds
    bool readable = true;  ///< false: the folder is there but cannot be listed
    std::vector<std::string> names;
    std::vector<Match> matches;  ///< the names looked for so far
  };
  [[nodiscard]] std::optional<FoundFile> find(const std::filesystem::path& folder,
                                              std::string_view name, Looks looks);
  /// The folder's names, read afresh unless the kept ones are still good;
  /// nothing when there is no such folder.
  Listing* listing(const std::filesystem::path& folder, Looks looks);
  void forget(const std::filesystem::path& folder);
  /// The path of the entry that `name` matches in `listing`; nothing when
  /// none does.
  static const std::optional<std::filesystem::path>& matchOf(Listing& listing,
                                                             std::string_view name);

  std::vector<Listing> listings_;
};

/// The file `name` in `folder`, matched without regard to case; when no entry
/// matches, `folder / name` (so a writer creates it under that name).
std::filesystem::path findFileNoCase(const std::filesystem::path& folder, std::string_view name);

/// A read-only asset: the working folder first, then each asset folder, each
/// matched without regard to case. Nothing when no folder holds it.
[[nodiscard]] std::optional<std::filesystem::path> findAsset(const DataFolders& folders,
                                                             std::string_view name);

/// An installed asset only: the first plain file named `name` in the asset
/// folders, matched without regard to case; never one of the working
/// folder. Nothing when no asset folder holds it.
[[nodiscard]] std::optional<std::filesystem::path> findInstalledAsset(const DataFolders& folders,
                                                                      std::string_view name);

}  // namespace zax
