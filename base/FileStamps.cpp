#include "base/FileStamps.h"

#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <ctime>

namespace zax {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

std::int64_t nanoseconds(const struct timespec& time) {
  return std::int64_t{time.tv_sec} * kSecond + time.tv_nsec;
}

// Local file systems that stamp changes with the kernel's own clock, to the
// nanosecond (their magic numbers, as statfs reports them). ext2 and ext3
// share ext4's number but keep whole seconds; their times show no parts of
// a second, which stampClockOf checks as well.
constexpr unsigned long kMachineClockFileSystems[] = {
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // xfs
    0x9123683E,  // btrfs
    0x01021994,  // tmpfs
    0xF2F52010,  // f2fs
    0x794C7630,  // overlayfs, over one of these
    0x2FC12FC1,  // zfs
    0xCA451A4E,  // bcachefs
};

}  // namespace

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.size = static_cast<std::uint64_t>(status.st_size);
  stamp.modified = nanoseconds(status.st_mtim);
  stamp.changed = nanoseconds(status.st_ctim);
  stamp.regular = S_ISREG(status.st_mode);
  return stamp;
}

std::int64_t readClock() {
  // The coarse clock is the one the kernel stamps changes with.
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return nanoseconds(now);
}

StampClock stampClockOf(const std::filesystem::path& path, const FileStamp& stamp) {
  if (stamp.modified % kSecond == 0 && stamp.changed % kSecond == 0) return StampClock::coarse;
  struct statfs system;
  if (::statfs(path.c_str(), &system) != 0) return StampClock::coarse;
  const auto type = static_cast<unsigned long>(system.f_type);
  return std::find(std::begin(kMachineClockFileSystems), std::end(kMachineClockFileSystems),
                   type) != std::end(kMachineClockFileSystems)
             ? StampClock::machineTick
             : StampClock::coarse;
}

bool isSettled(const FileStamp& stamp, std::int64_t readAt, StampClock clock) {
  const std::int64_t lastChange = std::max(stamp.modified, stamp.changed);
  switch (clock) {
    case StampClock::machineTick:
      // A change after the read is stamped at the read's tick or later;
      // once the last change lies in an earlier tick, the two differ.
      return readAt > lastChange;
    case StampClock::coarse:
      // Two seconds: FAT's ticks, and room for a server's clock.
      return readAt - lastChange > 2 * kSecond;
  }
  return false;
}

}  // namespace zax
