#pragma once
// Whole-file reads, appends and rewrites of the data files. Every failure
// comes back as an error code; nothing here throws. Every rewrite of a data
// file (LEARN.DAT, LEARNTMP.TMP, PROGRAMS.DAT, person files, FACE.INI,
// ZAX.INI, the console's history, and the speech program's dictionary, menu
// entries and installed copy) goes through replaceFileBytes, so none leaves
// a half-written file behind, can be sent elsewhere by a planted link, or is
// readable, even for a moment, by anyone who could not read the old file.
//
// Every read of a data file goes through the checks of readFileBytes: only
// a plain file is read (a name may be a link to one), checked on the opened
// descriptor, and only up to a limit suited to the file. So a data file
// planted as a FIFO cannot hang the program, nor one linked to /dev/zero
// fill its memory. A file named by a relative path lies in the working
// folder, the data folder, which the user may share with others: there, a
// file that another user owns (root aside) is neither read nor appended to.
// A refused file reads as a file that cannot be read: EISDIR for a folder,
// EINVAL for any other file that is not a plain one (a FIFO, a device, a
// socket), EFBIG for one over its limit, EACCES for another user's.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/FileStamps.h"

namespace zax {

/// The most of a knowledge file (LEARN.DAT, MOREKNOW.zx and the editor's
/// working copy) that is read. A million learned records take about 70 MB,
/// so this leaves room to grow; a larger file is refused.
inline constexpr std::uint64_t kKnowledgeFileLimit = std::uint64_t{256} << 20;

/// The limit of readFileBytes when its caller names none.
inline constexpr std::uint64_t kDefaultReadLimit = std::uint64_t{256} << 20;

/// The file's bytes when it is a plain file of at most `limit` bytes;
/// nothing, with `error` set, when it cannot be opened or read, is no plain
/// file, or holds more (also when it grows past the limit while it is read).
[[nodiscard]] std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                                       std::error_code& error,
                                                       std::uint64_t limit = kDefaultReadLimit);

/// The first `limit` bytes of a plain file (all of a shorter one), for a
/// reader that never looks further; otherwise as readFileBytes.
[[nodiscard]] std::optional<std::string> readFilePrefix(const std::filesystem::path& path,
                                                        std::uint64_t limit,
                                                        std::error_code& error);

/// Closes the stream a unique_ptr holds.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// A plain file open for reading, for a reader that goes through it itself.
struct ReadStream {
  std::unique_ptr<std::FILE, FileCloser> file;  ///< null when it could not be opened
  std::uint64_t size = 0;                       ///< its size as it was opened
};

/// Opens `path` for reading after readFileBytes's checks (a plain file of at
/// most `limit` bytes); a null file, with `error` set, otherwise.
[[nodiscard]] ReadStream openReadStream(const std::filesystem::path& path, std::uint64_t limit,
                                        std::error_code& error);

/// Whether `error` is the refusal of a file that is no plain file.
bool isNotPlainFile(const std::error_code& error);

/// Appends `bytes` to the file, creating it when missing. When the write
/// fails the file is cut back to its old length, so no partial text stays.
/// A link at `path` is never followed (ELOOP) and only a plain file is
/// written, so a planted link cannot send the text elsewhere; nor is
/// another user's file of the working folder (EACCES).
[[nodiscard]] std::error_code appendFileBytes(const std::filesystem::path& path,
                                              std::string_view bytes);

/// Appends `bytes` to the plain file open for appending at `fd`, for a
/// caller that opened it with checks of its own; on a failure it is cut
/// back to the length it had, so no partial text stays.
[[nodiscard]] std::error_code appendToOpenFile(int fd, std::string_view bytes);

/// Who may read a file that replaceFileBytes writes.
enum class FileAccess {
  /// Whoever could read the old file: its permissions, or for a new file
  /// what the umask leaves of 0666; 0600 when the old file's cannot be told.
  asBefore,
  /// The user alone (0600), whatever the old file's permissions were.
  userOnly,
};

/// Replaces the file's content by `bytes`: removes a stale PATH.new, creates
/// it afresh (never through a symbolic link) with no more permissions than
/// `access` gives, so not even while it is written can anyone read it who
/// could not read the old file, writes it completely, flushes it to disk,
/// renames it over the file and flushes the folder. On a failure the old
/// file stays as it was and no PATH.new is left.
[[nodiscard]] std::error_code replaceFileBytes(const std::filesystem::path& path,
                                               std::string_view bytes,
                                               FileAccess access = FileAccess::asBefore);

/// Deletes the file; a missing file is not an error.
[[nodiscard]] std::error_code removeFile(const std::filesystem::path& path);

}  // namespace zax
