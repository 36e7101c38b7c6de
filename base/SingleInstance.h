#pragma once
// One copy of the program at a time for each user: the first copy holds a
// lock on a file in the user's runtime folder. The lock belongs to the
// running process, so the system frees it when the copy ends in any way,
// even killed; a copy that died leaves nothing that blocks the next start.

#include <filesystem>
#include <optional>
#include <string>

namespace zax {

class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  SingleInstanceLock(SingleInstanceLock&& other) noexcept;
  SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
  ~SingleInstanceLock();

  /// Whether this process holds the lock.
  bool held() const { return held_; }

 private:
  friend struct SingleInstance;
  SingleInstanceLock(bool held, int fd) : held_(held), fd_(fd) {}
  bool held_ = false;
  int fd_ = -1;  ///< the lock file, when there is one
};

struct SingleInstance {
  /// The folder for the lock files of `program` ("omnizax", "cliptalk"): a
  /// real folder of ours that nobody else may enter or change. The first
  /// such of $XDG_RUNTIME_DIR; PROGRAM-UID under the temporary folder (made
  /// so when missing); PROGRAM under $XDG_CACHE_HOME, else ~/.cache (made
  /// so when missing). Another user can pre-create a name under the shared
  /// temporary folder, but not keep us from our own cache folder. Nothing
  /// when none of them can be had.
  static std::optional<std::filesystem::path> runtimeFolder(const std::string& program);

  /// Takes the lock `name` in `folder`. An empty lock when another process
  /// holds it. When the lock file cannot be made at all, the lock is given
  /// (a held() lock of no file): a broken runtime folder must not keep the
  /// program from starting.
  static SingleInstanceLock acquire(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace zax
