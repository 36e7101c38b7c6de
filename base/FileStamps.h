#pragma once
// Telling one state of a file or folder from another without reading it,
// and when what was read of it may be used again. A data file may change
// between two presses (the user or another program edits LEARN.DAT), so
// what is kept of it is used only while its stamp stays the same, and only
// when a change made after the read is sure to change the stamp.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace zax {

/// What tells one state of a file from another without reading it: while
/// none of these changed, neither did the content.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  ///< nanoseconds since 1970
  std::int64_t changed = 0;   ///< the last change of content or attributes, likewise
  bool regular = false;       ///< a plain file (not a folder or a device)

  bool operator==(const FileStamp&) const = default;
};

/// The stamp of the file or folder at `path` (a link is followed); nothing
/// when there is none or it cannot be looked at. One system call.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

/// The time, in nanoseconds since 1970, on the clock this machine's own
/// file systems stamp changes with (its coarse tick): taken before a file
/// or folder is read, it tells which changes the read may have missed.
std::int64_t readClock();

/// How a file system's stamps tell changes apart.
enum class StampClock {
  /// This machine's clock to the nanosecond (a local disk, memory): a
  /// change made in a later tick of readClock() gets a later stamp.
  machineTick,
  /// Anything else: times truncated to seconds (FAT's two), or the clock
  /// of a server. Two changes up to two seconds apart may share a stamp.
  coarse,
};

/// The stamp clock of the file system that holds `path`, whose stamp is
/// `stamp`: machineTick only for a local file system whose times show
/// parts of a second. One system call.
StampClock stampClockOf(const std::filesystem::path& path, const FileStamp& stamp);

/// Whether what was read under `stamp`, from `readAt` (readClock()) on, may
/// be used again while the stamp stays the same: no change after the read
/// can leave the stamp as it was. Otherwise it is to be read again.
bool isSettled(const FileStamp& stamp, std::int64_t readAt, StampClock clock);

}  // namespace zax
