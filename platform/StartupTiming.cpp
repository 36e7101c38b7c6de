#include "platform/StartupTiming.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "base/TextFiles.h"
#include "platform/ProcStat.h"

namespace zax {
namespace {

long long nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// When the kernel started this process, on the boot-time clock: field 22
// of /proc/self/stat, in clock ticks; the 20th field after the name.
long long processStartBootNs() {
  const std::string fields = procStatFieldsAfterName("/proc/self/stat");
  const char* at = fields.c_str();
  for (int field = 3; field < 22 && at; ++field) {
    at = std::strchr(at, ' ');
    if (at) ++at;
  }
  if (!at || !*at) return 0;
  const long long ticks = std::strtoll(at, nullptr, 10);
  return ticks * (1'000'000'000LL / sysconf(_SC_CLK_TCK));
}

long residentKilobytes() {
  std::error_code error;
  const auto status = readFilePrefix("/proc/self/status", 4096, error);
  if (!status) return 0;
  const auto line = status->find("VmRSS:");
  return line == std::string::npos ? 0 : std::strtol(status->c_str() + line + 6, nullptr, 10);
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
