#include "base/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace zax {
namespace {

// A folder that is ours alone: a real folder (not a link), owned by us, and
// closed to everybody else.
bool isPrivateFolder(const std::filesystem::path& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// `folder`, made private when missing (its parents as the user's own
// folders); nothing when what is there is not a private folder of ours.
std::optional<std::filesystem::path> privateFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder.parent_path(), ignored);
  ::mkdir(folder.c_str(), 0700);
  if (isPrivateFolder(folder)) return folder;
  return std::nullopt;
}

std::filesystem::path cacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return cache;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : "/") / ".cache";
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept
    : held_(std::exchange(other.held_, false)), fd_(std::exchange(other.fd_, -1)) {}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    held_ = std::exchange(other.held_, false);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::filesystem::path> SingleInstance::runtimeFolder(const std::string& program) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    if (isPrivateFolder(runtime)) return std::filesystem::path(runtime);
  }
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (!error) {
    const std::string name = program + "-" + std::to_string(::getuid());
    if (auto folder = privateFolder(temporary / name)) return folder;
  }
  return privateFolder(cacheFolder() / program);
}

SingleInstanceLock SingleInstance::acquire(const std::filesystem::path& folder,
                                           const std::string& name) {
  const std::filesystem::path path = folder / name;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return SingleInstanceLock(true, -1);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return heldElsewhere ? SingleInstanceLock() : SingleInstanceLock(true, -1);
  }
  // The holder's process number, for a person who looks; the lock itself
  // is the kernel's.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const auto written = ::write(fd, pid.data(), pid.size());
  }
  return SingleInstanceLock(true, fd);
}

}  // namespace zax
