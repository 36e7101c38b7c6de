#pragma once
// Whole-file reads, appends and rewrites of the knowledge files. Every
// failure comes back as an error code; nothing here throws. A rewrite never
// leaves a half-written file behind.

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

/// Replaces the file's content by `bytes`: the new content is written
/// completely to a file beside it, which is then renamed over it. On a
/// failure the old file stays as it was.
std::error_code replaceFileBytes(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the file; a missing file is not an error.
std::error_code removeFile(const std::filesystem::path& path);

}  // namespace zax
