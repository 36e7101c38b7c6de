#pragma once
// Unpacking the speech program's archive into the current folder, as the
// first-run setup's unpacking tool does: every entry lands inside that
// folder or is refused.

#include <filesystem>
#include <string>
#include <vector>

namespace zax {

/// What unpacking did.
struct UnpackResult {
  std::vector<std::string> written;  ///< entries unpacked, in archive order
  std::vector<std::string> refused;  ///< entries that would land outside the folder
  std::string error;                 ///< why the archive could not be read to its end
  bool ok() const { return refused.empty() && error.empty(); }
};

/// Unpacks `archive` (zip, or any format libarchive reads) into the current
/// folder. Absolute names, names with "..", and links that lead out are
/// refused; files keep their permissions.
UnpackResult unpackHere(const std::filesystem::path& archive);

}  // namespace zax
