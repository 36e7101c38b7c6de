#include "setup/Unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <climits>
#include <memory>
#include <string_view>
#include <system_error>

namespace zax {
namespace {

namespace fs = std::filesystem;

using ArchiveReader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using ArchiveWriter = std::unique_ptr<archive, decltype(&archive_write_free)>;

// The disk writer's guards keep every entry inside the current folder. The
// archive's permissions are not taken (no ARCHIVE_EXTRACT_PERM): each entry
// gets plainMode(), narrowed by the umask. Nothing that is here already is
// replaced (no ARCHIVE_EXTRACT_UNLINK): alreadyHere() refuses such an entry
// first, and NO_OVERWRITE stands behind it.
constexpr int kExtractFlags = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_NO_OVERWRITE |
                              ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                              ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;

constexpr const char* kLandsOutside = "it would land outside this folder";

// libarchive's message, which may quote an entry's name.
std::string message(archive* handle) {
  const char* text = archive_error_string(handle);
  return text ? printable(text) : "unknown error";
}

// "", ".", "./", "./." and the like: the current folder itself.
bool namesThisFolder(std::string_view name) {
  while (!name.empty()) {
    const auto slash = name.find('/');
    const std::string_view part = name.substr(0, slash);
    if (!part.empty() && part != ".") return false;
    if (slash == std::string_view::npos) break;
    name.remove_prefix(slash + 1);
  }
  return true;
}

// Whether the system takes `name` whole: under PATH_MAX bytes, each part at
// most NAME_MAX. The disk writer would make a longer path a folder at a
// time, but the clean-up removes by name, and the system refuses a longer
// name (ENAMETOOLONG): what it wrote would stay.
bool fitsTheSystem(std::string_view name) {
  if (name.size() >= PATH_MAX) return false;
  while (!name.empty()) {
    const auto slash = name.find('/');
    if (name.substr(0, slash).size() > NAME_MAX) return false;
    if (slash == std::string_view::npos) break;
    name.remove_prefix(slash + 1);
  }
  return true;
}

// An absolute name, or one with a ".." part. The disk writer refuses these
// too (and a way through a link); they are told apart here so that what is
// outside is never looked at as if it were here.
bool leavesThisFolder(std::string_view name) {
  if (name.starts_with('/')) return true;
  while (!name.empty()) {
    const auto slash = name.find('/');
    if (name.substr(0, slash) == "..") return true;
    if (slash == std::string_view::npos) break;
    name.remove_prefix(slash + 1);
  }
  return false;
}

// Why an entry is left out; "" when it may be unpacked.
std::string refusalOf(archive_entry* entry, std::string_view name) {
  if (namesThisFolder(name)) return "it names this folder itself";
  if (leavesThisFolder(name)) return kLandsOutside;
  if (!fitsTheSystem(name)) return "its name is longer than this system allows";
  switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR: return {};
    case AE_IFLNK: return "symbolic links are not unpacked";
    default: return "not a file or a folder";
  }
}

// What is at `name` already: nothing, a folder (not a link to one), or
// something else (a file, a link, a device), which is the user's and stays.
enum class AlreadyHere { nothing, folder, other };
AlreadyHere alreadyHere(const std::string& name) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) return AlreadyHere::nothing;
  return S_ISDIR(info.st_mode) ? AlreadyHere::folder : AlreadyHere::other;
}

// Folders 0755; files 0644, or 0755 when the archive marks them executable.
mode_t plainMode(archive_entry* entry) {
  if (archive_entry_filetype(entry) == AE_IFDIR) return 0755;
  return (archive_entry_perm(entry) & 0111) != 0 ? 0755 : 0644;
}

// While it lives, the umask also takes away group and other write, so the
// folders the disk writer makes on the way are 0755 as well.
class NoSharedWriting {
 public:
  NoSharedWriting() : saved_(::umask(022)) { ::umask(saved_ | 022); }
  ~NoSharedWriting() { ::umask(saved_); }
  NoSharedWriting(const NoSharedWriting&) = delete;
  NoSharedWriting& operator=(const NoSharedWriting&) = delete;

 private:
  mode_t saved_;
};

// One unpacking: reads the archive entry by entry, writes what may be
// written and keeps account of it, so that it can be taken back.
class Unpacker {
 public:
  explicit Unpacker(const UnpackLimits& limits) : limits_(limits) {}

  UnpackResult run(const fs::path& archivePath) {
    const NoSharedWriting umaskGuard;
    ArchiveReader reader(archive_read_new(), &archive_read_free);
    ArchiveWriter writer(archive_write_disk_new(), &archive_write_free);
    reader_ = reader.get();
    writer_ = writer.get();
    // Zip alone, and no filters: nothing else is unpacked, and no outside
    // decompression program is ever run.
    archive_read_support_format_zip(reader_);
    archive_write_disk_set_options(writer_, kExtractFlags);
    if (archive_read_open_filename(reader_, archivePath.c_str(), 64 * 1024) != ARCHIVE_OK) {
      result_.error = "not a readable zip archive: " + message(reader_);
      return std::move(result_);
    }
    while (unpackNext()) {
    }
    if (result_.error.empty() && entries_ == 0) result_.error = "the archive holds nothing";
    // Closed before anything is taken back: the writer sets the last
    // entry's times and the folders' on its close.
    archive_write_close(writer_);
    if (removeAllMade_) {
      const std::vector<fs::path> kept = removeAllMade();
      if (kept.empty()) {
        result_.error += "; nothing of it is kept";
      } else {
        result_.error += "; " + printable(kept.front().string());
        if (kept.size() > 1) result_.error += " and " + std::to_string(kept.size() - 1) + " more";
        result_.error += " could not be removed";
      }
    } else if (removeDamagedFile_ && !madeFiles_.empty()) {
      std::error_code ignored;
      fs::remove(madeFiles_.back(), ignored);
    }
    return std::move(result_);
  }

 private:
  // Unpacks the next entry; false when there is none or unpacking ends.
  bool unpackNext() {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader_, &entry);
    if (status == ARCHIVE_EOF) return false;
    // A warning here is an inconsistent or unreadable header.
    if (status != ARCHIVE_OK) return fail("damaged archive: " + message(reader_));
    if (++entries_ > limits_.maxEntries) {
      removeAllMade_ = true;
      return fail("it holds more than " + std::to_string(limits_.maxEntries) + " entries");
    }
    const char* rawName = archive_entry_pathname(entry);
    const std::string name = rawName ? rawName : "";
    if (std::string reason = refusalOf(entry, name); !reason.empty()) {
      result_.refused.push_back({name, std::move(reason)});
      return true;
    }
    const bool isFile = archive_entry_filetype(entry) == AE_IFREG;
    // Only what this unpacking makes is written, so its clean-up can never
    // take a file of the user's. A folder that is here already is used as
    // it is: its mode and times stay the user's.
    switch (alreadyHere(name)) {
      case AlreadyHere::nothing: break;
      case AlreadyHere::folder:
        if (!isFile) {
          result_.written.push_back(name);
          return true;
        }
        [[fallthrough]];
      case AlreadyHere::other:
        result_.refused.push_back({name, "something of that name is here already, and is kept"});
        return true;
    }
    if (isFile && archive_entry_size_is_set(entry) && archive_entry_size(entry) > 0 &&
        static_cast<std::uint64_t>(archive_entry_size(entry)) > limits_.maxBytes - bytes_) {
      return failTooLarge();
    }
    archive_entry_set_perm(entry, plainMode(entry));
    std::vector<fs::path> newFolders = foldersMissingFor(name, !isFile);
    if (archive_write_header(writer_, entry) < ARCHIVE_WARN) {
      // libarchive's own refusal (no system error) is the guard against
      // landing outside; anything else is a failure of the disk.
      if (archive_errno(writer_) <= 0) {
        result_.refused.push_back({name, kLandsOutside});
        return true;
      }
      return fail("cannot write " + printable(name) + ": " + message(writer_));
    }
    madeFolders_.insert(madeFolders_.end(), newFolders.begin(), newFolders.end());
    if (isFile) {
      madeFiles_.push_back(name);
      if (!copyData(name)) return false;
    }
    if (archive_write_finish_entry(writer_) < ARCHIVE_WARN) {
      return fail("cannot write " + printable(name) + ": " + message(writer_));
    }
    result_.written.push_back(name);
    return true;
  }

  // Copies the entry's data to the disk; false, with the error, when the
  // data does not read back whole (a warning is a bad check value or a
  // wrong size), cannot be written, or goes past the cap.
  bool copyData(const std::string& name) {
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
      const int status = archive_read_data_block(reader_, &block, &size, &offset);
      if (status == ARCHIVE_EOF) return true;
      if (status != ARCHIVE_OK) {
        removeDamagedFile_ = true;
        return fail("damaged archive: " + printable(name) + ": " + message(reader_));
      }
      if (size > limits_.maxBytes - bytes_) return failTooLarge();
      bytes_ += size;
      // A warning here means not all of the block reached the file.
      if (archive_write_data_block(writer_, block, size, offset) != ARCHIVE_OK) {
        removeDamagedFile_ = true;
        return fail("cannot write " + printable(name) + ": " + message(writer_));
      }
    }
  }

  // The folders on the way to `name` (and `name` itself when it is one)
  // that do not exist yet: writing its header makes them.
  static std::vector<fs::path> foldersMissingFor(const std::string& name, bool isFolder) {
    const fs::path path = fs::path(name).lexically_normal();
    std::vector<fs::path> missing;
    fs::path folder;
    for (auto part = path.begin(); part != path.end(); ++part) {
      if (std::next(part) == path.end() && !isFolder) break;
      if (part->empty() || *part == ".") continue;
      folder /= *part;
      std::error_code error;
      if (!fs::exists(fs::symlink_status(folder, error))) missing.push_back(folder);
    }
    return missing;
  }

  // Removes every file and then every folder this unpacking made (a folder
  // that holds something else stays, as it should); what could not be
  // removed.
  std::vector<fs::path> removeAllMade() {
    std::vector<fs::path> kept;
    std::error_code error;
    for (auto file = madeFiles_.rbegin(); file != madeFiles_.rend(); ++file) {
      if (!fs::remove(*file, error) && error) kept.push_back(*file);
    }
    for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) {
      if (!fs::remove(*folder, error) && error && error != std::errc::directory_not_empty) {
        kept.push_back(*folder);
      }
    }
    return kept;
  }

  bool failTooLarge() {
    removeAllMade_ = true;
    const std::uint64_t mib = std::uint64_t{1} << 20;
    const std::string cap = limits_.maxBytes % mib == 0
                                ? std::to_string(limits_.maxBytes / mib) + " MiB"
                                : std::to_string(limits_.maxBytes) + " bytes";
    return fail("it unpacks to more than " + cap);
  }

  bool fail(std::string error) {
    result_.error = std::move(error);
    return false;
  }

  UnpackLimits limits_;
  archive* reader_ = nullptr;
  archive* writer_ = nullptr;
  UnpackResult result_;
  std::size_t entries_ = 0;
  std::uint64_t bytes_ = 0;
  std::vector<std::string> madeFiles_;
  std::vector<fs::path> madeFolders_;
  bool removeAllMade_ = false;
  bool removeDamagedFile_ = false;
};

}  // namespace

UnpackResult unpackHere(const fs::path& archivePath, const UnpackLimits& limits) {
  return Unpacker(limits).run(archivePath);
}

}  // namespace zax
