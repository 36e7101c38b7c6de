/*
 * Reads one folder through raw getdents64 calls and sorts its entries into subfolders and wanted
 * files. Each call fills the shared buffer with records of varying length, which the inner loop
 * walks before the next call overwrites them. Because the buffer belongs to the object, one lister
 * must not run two listings at once.
 */
#include "launcher/LinuxFolderLister.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Descriptor.h"

namespace zax {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

bool isDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Some file systems leave the type open; then the entry itself is asked,
// without following a symbolic link.
unsigned char entryType(int folderFd, const char* name, unsigned char type) {
  if (type != DT_UNKNOWN) return type;
  struct stat status;
  if (::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
  // A symbolic link counts as a non-folder even when it leads to one, so the walk cannot follow it
  // into a loop.
  return S_ISDIR(status.st_mode) ? DT_DIR : DT_REG;
}

}  // namespace

LinuxFolderLister::LinuxFolderLister() : buffer_(kBufferBytes) {}

std::error_code LinuxFolderLister::list(const std::string& folder,
                                        bool (*wanted)(std::string_view name),
                                        FolderListing& listing) {
  const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The error code is built before `handle` is destroyed, so closing cannot change errno first.
  if (handle.get() < 0) return {errno, std::generic_category()};
  for (;;) {
    const ssize_t bytes = ::getdents64(handle.get(), buffer_.data(), buffer_.size());
    if (bytes == 0) return {};
    if (bytes < 0) return {errno, std::generic_category()};
    for (ssize_t offset = 0; offset < bytes;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer_.data() + offset);
      // Advancing before the `continue` below matters: skipping "." would otherwise repeat the
      // same record forever.
      offset += entry->d_reclen;
      const char* name = entry->d_name;
      if (isDotOrDotDot(name)) continue;
      const unsigned char type = entryType(handle.get(), name, entry->d_type);
      if (type == DT_DIR) {
        listing.folders.emplace_back(name);
      } else if (wanted(name)) {
        listing.files.emplace_back(name);
      }
    }
  }
}

}  // namespace zax
