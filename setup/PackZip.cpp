// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "setup/PackZip.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace zax {
namespace {

namespace fs = std::filesystem;

using ArchiveWriter = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

std::string message(archive* handle) {
  const char* text = archive_error_string(handle);
  return text ? text : "unknown error";
}

// The entry of `file`: name, size, mode and `time` alone. Access, change
// and birth times are never set, so the zip's extended time field holds
// the modification time only.
Entry entryFor(const fs::path& file, std::uintmax_t size, std::int64_t time) {
  Entry entry(archive_entry_new(), &archive_entry_free);
  archive_entry_set_pathname(entry.get(), file.filename().c_str());
  archive_entry_set_filetype(entry.get(), AE_IFREG);
  const bool executable =
      (fs::status(file).permissions() &
       (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none;
  archive_entry_set_perm(entry.get(), executable ? 0755 : 0644);
  archive_entry_set_size(entry.get(), static_cast<la_int64_t>(size));
  archive_entry_set_mtime(entry.get(), static_cast<time_t>(time), 0);
  archive_entry_set_uid(entry.get(), 0);
  archive_entry_set_gid(entry.get(), 0);
  return entry;
}

std::string writeAll(archive* writer, const std::vector<fs::path>& files, std::int64_t time) {
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": cannot be read";
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return file.string() + ": cannot be read";
    const Entry entry = entryFor(file, data.size(), time);
    if (archive_write_header(writer, entry.get()) != ARCHIVE_OK) return message(writer);
    if (!data.empty() && archive_write_data(writer, data.data(), data.size()) < 0) {
      return message(writer);
    }
  }
  if (archive_write_close(writer) != ARCHIVE_OK) return message(writer);
  return {};
}

}  // namespace

std::string packZip(const fs::path& archive, const std::vector<fs::path>& files,
                    std::int64_t time) {
  ArchiveWriter writer(archive_write_new(), &archive_write_free);
  if (archive_write_set_format_zip(writer.get()) != ARCHIVE_OK ||
      archive_write_zip_set_compression_deflate(writer.get()) != ARCHIVE_OK ||
      archive_write_open_filename(writer.get(), archive.c_str()) != ARCHIVE_OK) {
    return message(writer.get());
  }
  std::string failed = writeAll(writer.get(), files, time);
  if (!failed.empty()) {
    writer.reset();
    std::error_code ignored;
    fs::remove(archive, ignored);
  }
  return failed;
}

}  // namespace zax
