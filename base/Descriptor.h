#pragma once
// A file descriptor that is closed on every way out of its scope.

#include <unistd.h>

#include <utility>

namespace zax {

/// Owns an open descriptor (or -1) and closes it when it goes, unless it was
/// handed on with release().
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace zax
