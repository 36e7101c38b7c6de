#pragma once
// Whole-file reads, appends and rewrites of the data files. Every failure
// comes back as an error code; nothing here throws. Every rewrite of a data
// file (LEARN.DAT, LEARNTMP.TMP, PROGRAMS.DAT, person files, FACE.INI,
// ZAX.INI, and the speech program's dictionary, menu entries and installed
// copy) goes through replaceFileBytes, so none leaves a half-written file
// behind or can be sent elsewhere by a planted link.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zax {

/// The file's bytes; nothing, with `error` set, when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::error_code& error);

/// Appends `bytes` to the file, creating it when missing. When the write
/// fails the file is cut back to its old length, so no partial text stays.
std::error_code appendFileBytes(const std::filesystem::path& path, std::string_view bytes);

/// Replaces the file's content by `bytes`: removes a stale PATH.new, creates
/// it afresh (never through a symbolic link), writes it completely with the
/// old file's permissions, flushes it to disk, renames it over the file and
/// flushes the folder. On a failure the old file stays as it was and no
/// PATH.new is left.
std::error_code replaceFileBytes(const std::filesystem::path& path, std::string_view bytes);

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

/// Whether what was read under `stamp` may be used again while the stamp
/// stays the same: its last change lies a few seconds back, so a change
/// made now cannot hide behind the clock's coarse ticks.
bool isSettled(const FileStamp& stamp);

/// Deletes the file; a missing file is not an error.
std::error_code removeFile(const std::filesystem::path& path);

}  // namespace zax
