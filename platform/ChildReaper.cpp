#include "platform/ChildReaper.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/ChildExits.h"
#include "platform/DetachedProcess.h"

namespace zax {
namespace {

// After the child's end, what is left in its pipe is read with no more than
// this many reads: a grandchild may go on writing into it.
constexpr int kDrainReads = 64;
// Without a pidfd, how often the child's end is looked for while its error
// output is passed on.
constexpr int kEndCheckMs = 100;

// Our end of a child's standard error: what comes is passed on to our own
// standard error, and its tail kept.
class ErrorPipe {
 public:
  explicit ErrorPipe(int fd) : fd_(fd) {}
  ~ErrorPipe() { close(); }
  ErrorPipe(const ErrorPipe&) = delete;
  ErrorPipe& operator=(const ErrorPipe&) = delete;

  bool open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& kept() const { return tail_.text(); }

  /// One read, passed on and kept; false when nothing came. At the pipe's
  /// end (every writer gone) it is closed.
  bool readSome() {
    char buffer[4096];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got > 0) {
      tail_.add(buffer, static_cast<std::size_t>(got));
      passOn(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got == 0 || (errno != EINTR && errno != EAGAIN)) close();
    return false;
  }

  void setBlocking(bool blocking) {
    const int flags = ::fcntl(fd_, F_GETFL);
    ::fcntl(fd_, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
  }

 private:
  static void passOn(const char* bytes, std::size_t size) {
    while (size > 0) {
      const ssize_t put = ::write(STDERR_FILENO, bytes, size);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return;  // our standard error has gone: the child's output goes too
      bytes += put;
      size -= static_cast<std::size_t>(put);
    }
  }

  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int fd_;
  OutputTail tail_{kKeptErrorBytes};
};

ProcessEnd endFrom(const siginfo_t& info) {
  ProcessEnd end;
  if (info.si_code == CLD_EXITED) {
    end.exitCode = info.si_status;
  } else {
    end.signal = info.si_status;
  }
  return end;
}

// Waits until `pid` has ended, without collecting it, passing on its error
// output meanwhile. How it ended; unknown when the system no longer has it
// as our child.
ProcessEnd awaitEnd(pid_t pid, ErrorPipe& errors) {
  // A pidfd turns readable when the process ends, so one poll waits for
  // both the end and the error output.
  // (glibc 2.36's <sys/pidfd.h> cannot be used from C++: the system call.)
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  ProcessEnd end{.known = false};
  for (;;) {
    siginfo_t info{};
    const bool onlyTheEnd = !errors.open() && pidfd < 0;
    const int options = WEXITED | WNOWAIT | (onlyTheEnd ? 0 : WNOHANG);
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, options) != 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (info.si_pid == pid) {
      end = endFrom(info);
      break;
    }
    pollfd watched[2];
    nfds_t count = 0;
    if (errors.open()) watched[count++] = {errors.fd(), POLLIN, 0};
    if (pidfd >= 0) watched[count++] = {pidfd, POLLIN, 0};
    ::poll(watched, count, pidfd >= 0 ? -1 : kEndCheckMs);
    if (errors.open() && watched[0].revents != 0) errors.readSome();
  }
  if (pidfd >= 0) ::close(pidfd);
  return end;
}

void watch(pid_t pid, int errorPipe) {
  // Passing on to a standard error that has gone must not end the program.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

  ErrorPipe errors(errorPipe);
  ProcessEnd end = awaitEnd(pid, errors);
  if (errors.open()) {
    // All the child wrote is in the pipe by now.
    errors.setBlocking(false);
    for (int read = 0; read < kDrainReads && errors.readSome(); ++read) {
    }
  }
  end.errorOutput = errors.kept();
  ourChildren().ended(pid, std::move(end));
  ::waitpid(pid, nullptr, 0);
  // What the child's own children write there is passed on until they end.
  if (errors.open()) {
    errors.setBlocking(true);
    while (errors.open()) errors.readSome();
  }
}

}  // namespace

void OutputTail::add(const char* bytes, std::size_t size) {
  if (size >= limit_) {
    text_.assign(bytes + (size - limit_), limit_);
    return;
  }
  text_.append(bytes, size);
  if (text_.size() > limit_) text_.erase(0, text_.size() - limit_);
}

void reapWhenEnded(int pid, int errorPipe) {
  try {
    std::thread(watch, static_cast<pid_t>(pid), errorPipe).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the child stays uncollected, and unwritten, until we end.
    if (errorPipe >= 0) ::close(errorPipe);
  }
}

}  // namespace zax
