#pragma once
// Unpacking the speech program's zip archive into the current folder, as the
// first-run setup's unpacking tool does. The archive is not trusted: only
// files and folders are unpacked, each inside this folder, with plain
// permissions, and within caps on size and count; anything that does not
// read back whole fails the unpacking.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zax {

/// How much one unpacking may write: far above the speech program's package
/// (three entries, about 300 KB), far below a disk.
struct UnpackLimits {
  std::uint64_t maxBytes = std::uint64_t{128} << 20;  ///< all entries' data together
  std::size_t maxEntries = 4096;                      ///< entries in the archive
};

/// An entry that was not unpacked, and why.
struct RefusedEntry {
  std::string name;
  std::string reason;  ///< e.g. "it would land outside this folder"
};

/// What unpacking did.
struct UnpackResult {
  std::vector<std::string> written;   ///< entries unpacked, in archive order
  std::vector<RefusedEntry> refused;  ///< entries left out
  std::string error;                  ///< why unpacking failed as a whole; "" when it did not
  bool ok() const { return refused.empty() && error.empty(); }
};

/// Unpacks the zip archive `archive` into the current folder. Refused:
/// absolute names, names with "..", the folder itself ("./"), names longer
/// than the system takes (PATH_MAX bytes, or a part of NAME_MAX), symbolic
/// links, devices, FIFOs and sockets, and a name that something here has
/// already (a file, a link, a folder for a file): nothing this unpacking did
/// not make is written over, and what was here stays as it was. A folder
/// that is here already is used as it is. Files get 0644, or 0755 when the
/// archive marks them executable, and folders 0755 (a stricter umask
/// narrows these). An archive that is not a zip, is damaged, holds no
/// entry, or goes past `limits` is an error; past the limits, every file and
/// folder this unpacking made is removed again (and nothing else), and an
/// entry whose data was damaged is removed too. The entries' names in
/// `error` are printable().
UnpackResult unpackHere(const std::filesystem::path& archive, const UnpackLimits& limits = {});

/// An entry's name as it may be shown on a terminal: a control character
/// as \n, \r, \t or \xHH, a backslash as \\, and a byte that is not part
/// of a UTF-8 character, or is part of a control character of the range
/// U+0080 to U+009F, as \xHH; everything else as it is.
std::string printable(std::string_view name);

}  // namespace zax
