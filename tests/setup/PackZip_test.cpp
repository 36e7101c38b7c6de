// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "setup/PackZip.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "support/TempFolder.h"

namespace zax {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr std::int64_t kSourceDate = 1765713600;  // 2025-12-14 12:00:00 UTC

struct ReadEntry {
  std::string name;
  int mode;
  std::int64_t mtime;
  std::string data;
};

std::vector<ReadEntry> readBack(const fs::path& archivePath) {
  std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(),
                                                                &archive_read_free);
  archive_read_support_format_zip(reader.get());
  EXPECT_EQ(archive_read_open_filename(reader.get(), archivePath.c_str(), 16384), ARCHIVE_OK);
  std::vector<ReadEntry> entries;
  archive_entry* entry = nullptr;
  while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
    std::string data(static_cast<std::size_t>(archive_entry_size(entry)), '\0');
    archive_read_data(reader.get(), data.data(), data.size());
    entries.push_back({archive_entry_pathname(entry), static_cast<int>(archive_entry_perm(entry)),
                       archive_entry_mtime(entry), data});
  }
  return entries;
}

unsigned little(const std::string& bytes, std::size_t at, int size) {
  unsigned value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The flags of each central directory entry's extended time field ("UT"):
// bit 0 modification, bit 1 access, bit 2 change time; 0 without the field.
// (libarchive's reader makes up access and change times of its own, so the
// bytes are read here.)
std::vector<unsigned> extendedTimeFlags(const std::string& zip) {
  const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos) return {};
  std::vector<unsigned> flags;
  std::size_t at = little(zip, end + 16, 4);
  for (unsigned entry = 0; entry < little(zip, end + 10, 2); ++entry) {
    const std::size_t nameLength = little(zip, at + 28, 2);
    const std::size_t extraLength = little(zip, at + 30, 2);
    const std::size_t commentLength = little(zip, at + 32, 2);
    unsigned found = 0;
    for (std::size_t field = at + 46 + nameLength; field + 4 <= at + 46 + nameLength + extraLength;
         field += 4 + little(zip, field + 2, 2)) {
      if (little(zip, field, 2) == 0x5455) found = static_cast<unsigned char>(zip[field + 4]);
    }
    flags.push_back(found);
    at += 46 + nameLength + extraLength + commentLength;
  }
  return flags;
}

void stampFile(const fs::path& file, std::int64_t seconds) {
  const timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(PackZip, EntriesCarryTheGivenTimeAPlainModeAndTheirData) {
  TempFolder folder;
  folder.write("Setup", "installer");
  folder.write("README.TXT", "read me");
  fs::permissions(folder / "Setup", fs::perms::owner_all | fs::perms::group_read);
  fs::permissions(folder / "README.TXT", fs::perms::owner_read | fs::perms::owner_write);
  // Executable by others only still counts as executable.
  folder.write("cliptalk", "speaker");
  fs::permissions(folder / "cliptalk", fs::perms::owner_read | fs::perms::others_exec);
  const fs::path archive = folder / "package.zip";
  ASSERT_EQ(
      packZip(archive, {folder / "Setup", folder / "cliptalk", folder / "README.TXT"}, kSourceDate),
      "");
  const std::vector<ReadEntry> entries = readBack(archive);
  ASSERT_EQ(entries.size(), 3u);
  const struct {
    const char* name;
    int mode;
    const char* data;
  } expected[] = {
      {"Setup", 0755, "installer"}, {"cliptalk", 0755, "speaker"}, {"README.TXT", 0644, "read me"}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].mode, expected[i].mode) << expected[i].name;
    EXPECT_EQ(entries[i].data, expected[i].data) << expected[i].name;
    EXPECT_EQ(entries[i].mtime, kSourceDate) << expected[i].name;
  }
  // No access or change time of the build machine is kept.
  EXPECT_EQ(extendedTimeFlags(folder.read("package.zip")), (std::vector<unsigned>{1, 1, 1}));
}

// Files made at another moment, read since and changed in their inode
// (their change time moves), pack to the same bytes.
TEST(PackZip, TheSameFilesGiveTheSameBytesWhateverTheirTimes) {
  TempFolder folder;
  folder.write("cliptalk", std::string(50000, 'x') + "speaker");
  folder.write("README.TXT", "read me");
  const std::vector<fs::path> files = {folder / "cliptalk", folder / "README.TXT"};
  ASSERT_EQ(packZip(folder / "first.zip", files, kSourceDate), "");
  for (const fs::path& file : files) {
    stampFile(file, 1000000000);
    fs::permissions(file, fs::perms::group_read, fs::perm_options::add);
  }
  ASSERT_EQ(packZip(folder / "second.zip", files, kSourceDate), "");
  EXPECT_EQ(folder.read("first.zip"), folder.read("second.zip"));
  EXPECT_NE(folder.read("first.zip"), "");
}

TEST(PackZip, AMissingFileFailsAndLeavesNoArchive) {
  TempFolder folder;
  folder.write("README.TXT", "read me");
  const std::string failed =
      packZip(folder / "package.zip", {folder / "README.TXT", folder / "Setup"}, kSourceDate);
  EXPECT_NE(failed.find("Setup"), std::string::npos) << failed;
  EXPECT_FALSE(fs::exists(folder / "package.zip"));
}

}  // namespace
}  // namespace zax
