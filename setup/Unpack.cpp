#include "setup/Unpack.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace zax {
namespace {

using ArchiveReader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using ArchiveWriter = std::unique_ptr<archive, decltype(&archive_write_free)>;

// The guards that keep every entry inside the current folder.
constexpr int kExtractFlags = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM |
                              ARCHIVE_EXTRACT_UNLINK | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                              ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                              ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;

std::string message(archive* handle) {
  const char* text = archive_error_string(handle);
  return text ? text : "unknown error";
}

// Copies the entry's data to the disk writer; an error text when it fails.
std::string copyData(archive* reader, archive* writer) {
  const void* block = nullptr;
  size_t size = 0;
  la_int64_t offset = 0;
  for (;;) {
    const int status = archive_read_data_block(reader, &block, &size, &offset);
    if (status == ARCHIVE_EOF) return {};
    if (status < ARCHIVE_WARN) return message(reader);
    if (archive_write_data_block(writer, block, size, offset) < ARCHIVE_WARN) {
      return message(writer);
    }
  }
}

}  // namespace

UnpackResult unpackHere(const std::filesystem::path& archivePath) {
  UnpackResult result;
  ArchiveReader reader(archive_read_new(), &archive_read_free);
  ArchiveWriter writer(archive_write_disk_new(), &archive_write_free);
  archive_read_support_format_all(reader.get());
  archive_read_support_filter_all(reader.get());
  archive_write_disk_set_options(writer.get(), kExtractFlags);
  archive_write_disk_set_standard_lookup(writer.get());
  if (archive_read_open_filename(reader.get(), archivePath.c_str(), 64 * 1024) != ARCHIVE_OK) {
    result.error = message(reader.get());
    return result;
  }
  for (;;) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status < ARCHIVE_WARN) {
      result.error = message(reader.get());
      break;
    }
    const std::string name = archive_entry_pathname(entry) ? archive_entry_pathname(entry) : "";
    if (archive_write_header(writer.get(), entry) < ARCHIVE_WARN) {
      // The disk writer refuses what would land outside; anything else
      // going wrong here is a failure of the disk.
      const int code = archive_errno(writer.get());
      if (code <= 0) {  // libarchive's own refusal, not a system error
        result.refused.push_back(name);
        continue;
      }
      result.error = name + ": " + message(writer.get());
      break;
    }
    if (archive_entry_size(entry) > 0) {
      if (std::string failure = copyData(reader.get(), writer.get()); !failure.empty()) {
        result.error = name + ": " + failure;
        break;
      }
    }
    if (archive_write_finish_entry(writer.get()) < ARCHIVE_WARN) {
      result.error = name + ": " + message(writer.get());
      break;
    }
    result.written.push_back(name);
  }
  return result;
}

}  // namespace zax
