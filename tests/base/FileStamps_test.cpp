#include "base/FileStamps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/TempFolder.h"

namespace zax {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kMs = 1'000'000;

TEST(FileStamps, WhatWasReadIsKeptOnlyWhenNoLaterChangeCanShareItsStamp) {
  // A folder or file last changed at 100.004 s (modified) and 100.002 s
  // (changed), read at `readAt`.
  FileStamp stamp;
  stamp.modified = 100 * kSecond + 4 * kMs;
  stamp.changed = 100 * kSecond + 2 * kMs;
  const struct {
    const char* name;
    std::int64_t readAt;
    StampClock clock;
    bool settled;
  } rows[] = {
      {"read in the tick of the last change", stamp.modified, StampClock::machineTick, false},
      {"read before the last change was stamped", stamp.modified - kMs, StampClock::machineTick,
       false},
      {"read one tick after the last change", stamp.modified + 4 * kMs, StampClock::machineTick,
       true},
      {"a coarse clock: one second after", stamp.modified + kSecond, StampClock::coarse, false},
      {"a coarse clock: two seconds after", stamp.modified + 2 * kSecond, StampClock::coarse,
       false},
      {"a coarse clock: past two seconds", stamp.modified + 2 * kSecond + kMs, StampClock::coarse,
       true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(isSettled(stamp, row.readAt, row.clock), row.settled) << row.name;
  }
  // The later of the two times counts.
  std::swap(stamp.modified, stamp.changed);
  EXPECT_FALSE(isSettled(stamp, stamp.changed, StampClock::machineTick));
}

// A copy that keeps the old file's time, or a user who sets it back: the
// file's modification time and size are as before, its change time is not.
TEST(FileStamps, AFileRewrittenWithItsOldTimeHasAnotherStamp) {
  test::TempFolder folder;
  folder.write("LEARN.DAT", "old words\r\n");
  const auto before = fileStamp(folder / "LEARN.DAT");
  ASSERT_TRUE(before);
  const StampClock clock = stampClockOf(folder / "LEARN.DAT", *before);
  // Until the clock has passed the stamp, a change could share it.
  while (!isSettled(*before, readClock(), clock)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const auto modified = std::filesystem::last_write_time(folder / "LEARN.DAT");
  folder.write("LEARN.DAT", "new words\r\n");
  std::filesystem::last_write_time(folder / "LEARN.DAT", modified);
  const auto after = fileStamp(folder / "LEARN.DAT");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->modified, before->modified);
  EXPECT_EQ(after->size, before->size);
  EXPECT_GT(after->changed, before->changed);
  EXPECT_NE(*after, *before);
}

TEST(FileStamps, StampsInWholeSecondsComeFromACoarseClock) {
  test::TempFolder folder;
  folder.write("A.DAT", "a");
  auto stamp = fileStamp(folder / "A.DAT");
  ASSERT_TRUE(stamp);
  // Whatever this machine's file system: times without parts of a second
  // are those of a file system that keeps whole seconds (FAT keeps two).
  stamp->modified = 1'700'000'000 * kSecond;
  stamp->changed = 1'700'000'002 * kSecond;
  EXPECT_EQ(stampClockOf(folder / "A.DAT", *stamp), StampClock::coarse);
  EXPECT_EQ(stampClockOf(folder / "missing", *fileStamp(folder.path())), StampClock::coarse);
}

}  // namespace
}  // namespace zax
