#include "platform/StartupTiming.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace zax {
namespace {

long long nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Reads a small /proc file into `buffer`; its length, 0 when unreadable.
std::size_t readProcFile(const char* path, char* buffer, std::size_t size) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  const ssize_t got = ::read(fd, buffer, size - 1);
  ::close(fd);
  if (got <= 0) return 0;
  buffer[got] = '\0';
  return static_cast<std::size_t>(got);
}

// When the kernel started this process, on the boot-time clock: field 22
// of /proc/self/stat, in clock ticks. The command name in field 2 may hold
// blanks, so the fields are counted from its closing parenthesis.
long long processStartBootNs() {
  char stat[1024];
  if (readProcFile("/proc/self/stat", stat, sizeof stat) == 0) return 0;
  const char* at = std::strrchr(stat, ')');
  if (!at) return 0;
  // Past ")" the fields are 3, 4, ...: 20 blanks lead to field 22.
  for (int field = 2; field < 22 && at; ++field) at = std::strchr(at + 1, ' ');
  if (!at) return 0;
  const long long ticks = std::strtoll(at + 1, nullptr, 10);
  return ticks * (1'000'000'000LL / sysconf(_SC_CLK_TCK));
}

long residentKilobytes() {
  char status[4096];
  if (readProcFile("/proc/self/status", status, sizeof status) == 0) return 0;
  const char* line = std::strstr(status, "VmRSS:");
  return line ? std::strtol(line + 6, nullptr, 10) : 0;
}

struct Timing {
  bool on = false;
  long long startBootNs = 0;
};

const Timing& timing() {
  static const Timing kTiming = [] {
    Timing made;
    const char* value = std::getenv("OMNIZAX_TIMING");
    made.on = value && std::strcmp(value, "1") == 0;
    if (made.on) made.startBootNs = processStartBootNs();
    return made;
  }();
  return kTiming;
}

}  // namespace

bool startupTimingOn() { return timing().on; }

void startupMark(const char* what) {
  const Timing& t = timing();
  if (!t.on) return;
  const long long monotonic = nanoseconds(CLOCK_MONOTONIC);
  const double sinceStart = (nanoseconds(CLOCK_BOOTTIME) - t.startBootNs) / 1e6;
  char line[512];
  const int length = std::snprintf(line, sizeof line, "omnizax-timing %lld %.1f %ld %s\n",
                                   monotonic, sinceStart, residentKilobytes(), what);
  // One write a line, so marks from two threads never mix.
  if (length > 0) {
    // A diagnostic line that cannot be written is simply lost.
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, line, std::min<std::size_t>(length, sizeof line - 1));
  }
}

}  // namespace zax
