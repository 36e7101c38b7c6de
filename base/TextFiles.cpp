#include "base/TextFiles.h"

// The one place where the core asks the system itself: a rewrite or an
// append must not follow a planted link, a rewrite must reach the disk, and
// a read must not wait on a FIFO or read a device, which the standard
// library cannot promise.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "base/Descriptor.h"

namespace zax {
namespace {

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

std::error_code notPlainFile(mode_t mode) {
  return std::error_code(S_ISDIR(mode) ? EISDIR : EINVAL, std::generic_category());
}

std::error_code fileTooLarge() { return std::error_code(EFBIG, std::generic_category()); }

// A file named relative to the working folder is a file of the data folder,
// which may be shared with other users (--shared-data): one that another
// user put there is neither read nor written, so it can neither decide what
// the program does nor collect what the user tells it. Root's files count
// as the user's own, since root may change those anyway.
bool ownedByAnotherUser(const std::filesystem::path& path, const struct stat& status) {
  return path.is_relative() && status.st_uid != ::geteuid() && status.st_uid != 0;
}

std::error_code anotherUsersFile() { return std::error_code(EACCES, std::generic_category()); }

// Opens a plain file of at most `limit` bytes for reading; -1 with `error`
// set otherwise. O_NONBLOCK keeps the open of a FIFO from waiting for a
// writer; the kind of file is checked on the descriptor, so a name swapped
// after a look at it cannot slip past. `size`: the file's size as opened.
int openPlainFile(const std::filesystem::path& path, std::uint64_t limit, std::uint64_t& size,
                  std::error_code& error) {
  error.clear();
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    error = lastError();
    return -1;
  }
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) {
    error = lastError();
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    error = notPlainFile(status.st_mode);
    return -1;
  }
  if (ownedByAnotherUser(path, status)) {
    error = anotherUsersFile();
    return -1;
  }
  size = static_cast<std::uint64_t>(status.st_size);
  if (size > limit) {
    error = fileTooLarge();
    return -1;
  }
  // A plain file's reads never wait anyway; its stream reads as usual.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    error = lastError();
    return -1;
  }
  return fd.release();
}

// Reads the file until its end or until `most` bytes. Its size as opened
// sizes the buffer (one byte more, to see the end without growing it); a
// file whose size says nothing (as in /proc) grows it as it is read.
std::optional<std::string> readOpened(int fd, std::uint64_t size, std::uint64_t most,
                                      std::error_code& error) {
  constexpr std::uint64_t kFirstGrowth = 64 * 1024;
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(std::min(size + 1, most)));
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got >= most) break;
      const std::uint64_t grown = std::max<std::uint64_t>(2 * got, kFirstGrowth);
      bytes.resize(static_cast<std::size_t>(std::min(most, grown)));
    }
    const ssize_t read = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      error = lastError();
      return std::nullopt;
    }
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  return bytes;
}

// The file's bytes when it is a plain file of at most `sizeLimit` bytes; of
// those, at most `readLimit`.
std::optional<std::string> readPlainFile(const std::filesystem::path& path, std::uint64_t sizeLimit,
                                         std::uint64_t readLimit, std::error_code& error) {
  std::uint64_t size = 0;
  const Descriptor fd(openPlainFile(path, sizeLimit, size, error));
  if (fd.get() < 0) return std::nullopt;
  return readOpened(fd.get(), size, readLimit, error);
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::error_code& error,
                                         std::uint64_t limit) {
  // One byte past the limit tells a file that grew while it was read.
  const std::uint64_t most = limit == UINT64_MAX ? limit : limit + 1;
  auto bytes = readPlainFile(path, limit, most, error);
  if (bytes && bytes->size() > limit) {
    error = fileTooLarge();
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> readFilePrefix(const std::filesystem::path& path, std::uint64_t limit,
                                          std::error_code& error) {
  return readPlainFile(path, UINT64_MAX, limit, error);
}

ReadStream openReadStream(const std::filesystem::path& path, std::uint64_t limit,
                          std::error_code& error) {
  ReadStream stream;
  Descriptor fd(openPlainFile(path, limit, stream.size, error));
  if (fd.get() < 0) return stream;
  errno = 0;
  stream.file.reset(::fdopen(fd.get(), "rb"));
  if (stream.file) {
    fd.release();
  } else {
    error = lastError();
  }
  return stream;
}

bool isNotPlainFile(const std::error_code& error) {
  return error == std::errc::is_a_directory || error == std::errc::invalid_argument;
}

std::error_code appendToOpenFile(int fd, std::string_view bytes) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return lastError();
  const std::error_code error = writeAll(fd, bytes);
  if (error) {
    // A cut-back that fails as well leaves nothing more to try.
    [[maybe_unused]] const int cut = ::ftruncate(fd, status.st_size);
  }
  return error;
}

std::error_code appendFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  // Never through a link, and never into a FIFO (O_NONBLOCK: the open does
  // not wait for a reader) or a device. The file is made only when missing,
  // so a failed first append knows to remove it again.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  bool created = false;
  int opened = ::open(path.c_str(), kFlags);
  if (opened < 0 && errno == ENOENT) {
    opened = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    created = opened >= 0;
  }
  if (opened < 0) return lastError();
  Descriptor fd(opened);
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) return lastError();
  if (!S_ISREG(status.st_mode)) return notPlainFile(status.st_mode);
  if (ownedByAnotherUser(path, status)) return anotherUsersFile();

  if (const std::error_code error = appendToOpenFile(fd.get(), bytes)) {
    if (created) ::unlink(path.c_str());
    return error;
  }
  // Only a network file system reports a lost write as late as this.
  if (::close(fd.release()) != 0) return lastError();
  return {};
}

namespace {

// The permissions a rewrite of `path` gives its new copy: exact ones, or
// none (a new file, whose permissions the umask decides).
std::optional<mode_t> rewriteMode(const std::filesystem::path& path, FileAccess access) {
  constexpr mode_t kUserOnly = 0600;
  if (access == FileAccess::userOnly) return kUserOnly;
  struct stat old;
  if (::stat(path.c_str(), &old) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return kUserOnly;  // an old file whose permissions cannot be told
  }
  return S_ISREG(old.st_mode) ? old.st_mode & 07777 : kUserOnly;
}

}  // namespace

std::error_code replaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                                 FileAccess access) {
  std::filesystem::path fresh = path;
  fresh += ".new";
  const std::optional<mode_t> mode = rewriteMode(path, access);
  // A NAME.new left by a rewrite that was killed, or planted as a link to a
  // file elsewhere, goes first; the new one is then made afresh, and never
  // through a link: if one appears again in between, the rewrite fails. It
  // is made no wider than it is to be (the umask may narrow it further), and
  // given its exact permissions before a byte is in it.
  if (::unlink(fresh.c_str()) != 0 && errno != ENOENT) return lastError();
  const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        mode ? *mode & 0777 : 0666);
  if (fd < 0) return lastError();
  std::error_code error;
  if (mode && ::fchmod(fd, *mode) != 0) error = lastError();
  if (!error) error = writeAll(fd, bytes);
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

std::error_code removeFile(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return error;
}

}  // namespace zax
