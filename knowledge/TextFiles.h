#pragma once
// Whole-file reads, appends and rewrites of the data files. Every failure
// comes back as an error code; nothing here throws. Every rewrite of a data
// file (LEARN.DAT, LEARNTMP.TMP, PROGRAMS.DAT, person files, FACE.INI,
// ZAX.INI) goes through replaceFileBytes, so none leaves a half-written file
// behind or can be sent elsewhere by a planted link.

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

/// Deletes the file; a missing file is not an error.
std::error_code removeFile(const std::filesystem::path& path);

}  // namespace zax
