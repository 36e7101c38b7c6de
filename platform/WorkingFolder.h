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

/// How far a data folder is trusted. Its files decide which programs the
/// persona starts and collect what the user tells it, so, as ssh with a
/// key folder, the program keeps its data only where no other user can
/// change it, unless the user says otherwise.
enum class DataFolderUse {
  /// A folder the user named (--data): it must be the user's own, and
  /// neither its group nor others may write to it.
  ownOnly,
  /// The default folder, the program's own: the same, but a folder of the
  /// user's that others could write to (made so under a umask of 002) is
  /// made writable by the user alone.
  ownMadePrivate,
  /// Any folder the user may enter (--shared-data). Another user's files in
  /// it are still neither read nor written (see base/TextFiles.h).
  shared,
};

/// The option that lets the program use a data folder of another user's,
/// or one that others can write to.
inline constexpr std::string_view kSharedDataOption = "--shared-data";

/// Creates the folder when missing (writable by the user alone) and makes
/// it the working folder. An error message when that fails, or when `use`
/// refuses the folder: the message says why and what the user can do.
std::optional<std::string> enterWorkingFolder(const std::filesystem::path& folder,
                                              DataFolderUse use);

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
