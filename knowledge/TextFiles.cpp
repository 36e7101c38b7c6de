#include "knowledge/TextFiles.h"

// The one place where the core asks the system itself: a rewrite must not
// follow a planted link and must reach the disk, which the standard library
// cannot promise.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

namespace zax {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code lastError() {
  // Some C libraries leave errno at 0 on a short write; report an I/O error then.
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

// Writes every byte, however the system splits the writes.
std::error_code writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return lastError();
    if (written == 0) return std::error_code(EIO, std::generic_category());
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// After a rename the folder holds the new name only once its own change
// reaches the disk. The file is already in place, so a folder that cannot
// be flushed (some file systems refuse) is no failure of the rewrite.
void flushFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

File openFile(const std::filesystem::path& path, const char* mode, std::error_code& error) {
  errno = 0;
  File file(std::fopen(path.c_str(), mode));
  if (!file) error = lastError();
  return file;
}

// Writes all bytes and closes the file; the first failure is the result.
std::error_code writeAndClose(File file, std::string_view bytes) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0;
  std::error_code error = written ? std::error_code{} : lastError();
  errno = 0;
  if (std::fclose(file.release()) != 0 && !error) error = lastError();
  return error;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::error_code& error) {
  error.clear();
  File file = openFile(path, "rb", error);
  if (!file) return std::nullopt;
  std::string bytes;
  char block[64 * 1024];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, file.get());
    bytes.append(block, got);
    if (got < sizeof block) break;
  }
  if (std::ferror(file.get())) {
    error = lastError();
    return std::nullopt;
  }
  return bytes;
}

std::error_code appendFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  const auto oldSize = std::filesystem::file_size(path, error);
  const bool existed = !error;
  error.clear();
  File file = openFile(path, "ab", error);
  if (!file) return error;
  error = writeAndClose(std::move(file), bytes);
  if (error) {
    std::error_code ignored;
    if (existed) {
      std::filesystem::resize_file(path, oldSize, ignored);
    } else {
      std::filesystem::remove(path, ignored);
    }
  }
  return error;
}

std::error_code replaceFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path fresh = path;
  fresh += ".new";
  // A NAME.new left by a rewrite that was killed, or planted as a link to a
  // file elsewhere, goes first; the new one is then made afresh, and never
  // through a link: if one appears again in between, the rewrite fails.
  if (::unlink(fresh.c_str()) != 0 && errno != ENOENT) return lastError();
  const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return lastError();
  std::error_code error = writeAll(fd, bytes);
  // The new file keeps the old one's permissions (a person file the user
  // made private stays private).
  struct stat old;
  if (!error && ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(fd, old.st_mode & 07777) != 0) {
    error = lastError();
  }
  if (!error && ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  if (!error && ::rename(fresh.c_str(), path.c_str()) != 0) error = lastError();
  if (error) {
    ::unlink(fresh.c_str());
    return error;
  }
  flushFolderOf(path);
  return {};
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  const auto nanoseconds = [](const struct timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
  };
  FileStamp stamp;
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.size = static_cast<std::uint64_t>(status.st_size);
  stamp.modified = nanoseconds(status.st_mtim);
  stamp.changed = nanoseconds(status.st_ctim);
  stamp.regular = S_ISREG(status.st_mode);
  return stamp;
}

bool isSettled(const FileStamp& stamp) {
  // File times tick coarsely (a few milliseconds here, two seconds on FAT):
  // a second change within the tick of the first leaves the stamp as it was.
  // Anything changed this recently is read again next time.
  constexpr std::int64_t kCoarsestTick = 2'000'000'000;
  const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  return now - std::max(stamp.modified, stamp.changed) > kCoarsestTick;
}

std::error_code removeFile(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return error;
}

}  // namespace zax
