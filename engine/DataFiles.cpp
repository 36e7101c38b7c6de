/*
 * Finds data files by name without regard to case, even where the file system tells cases apart. A
 * lookup goes through a small store of folder listings, reread when the folder's stamp has
 * changed, and then stamps the file itself, so the result carries a fresh stamp. The free
 * functions at the end build a finder for one call and keep no listing between calls.
 */
#include "engine/DataFiles.h"

#include <algorithm>
#include <system_error>

#include "engine/Text.h"

namespace zax {
namespace {

// Folders whose listings are kept; a program reads a handful.
constexpr std::size_t kKeptListings = 8;

std::vector<std::string> folderNames(const std::filesystem::path& folder, std::error_code& error) {
  std::vector<std::string> names;
  // A failure midway ends the loop with error set and the names read so far still returned.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

}  // namespace

// The stamp is taken before the names are read, so a change during the reading shows as a
// different stamp at the next call. Use the returned pointer before that call, which may erase or
// move entries.
const DataFileFinder::Listing* DataFileFinder::listing(const std::filesystem::path& folder) {
  const auto stamp = fileStamp(folder);
  const auto kept = std::find_if(listings_.begin(), listings_.end(), [&](const Listing& l) {
    return l.folder.native() == folder.native();
  });
  if (!stamp) {
    if (kept != listings_.end()) listings_.erase(kept);
    return nullptr;
  }
  if (kept != listings_.end() && kept->stamp == *stamp) return &*kept;

  std::error_code error;
  Listing fresh{folder, *stamp, true, folderNames(folder, error)};
  fresh.readable = !error;
  if (kept != listings_.end()) listings_.erase(kept);
  // A folder changed a moment ago may change again within the same tick of
  // its clock without its stamp showing it: its listing is read again.
  if (!isSettled(*stamp)) fresh.stamp = FileStamp{};
  // Entries stand in the order they were read, so the front one is the oldest reading, however
  // recently it was used.
  if (listings_.size() == kKeptListings) listings_.erase(listings_.begin());
  listings_.push_back(std::move(fresh));
  return &listings_.back();
}

std::optional<FoundFile> DataFileFinder::find(const std::filesystem::path& folder,
                                              std::string_view name) {
  const Listing* names = listing(folder);
  if (!names) return std::nullopt;
  std::filesystem::path path = folder / name;
  if (names->readable) {
    // The exact spelling goes first: with both Learn.dat and LEARN.DAT in the folder, the name
    // asked for wins over the one listed earlier.
    auto entry = std::find(names->names.begin(), names->names.end(), name);
    if (entry == names->names.end()) {
      entry = std::find_if(names->names.begin(), names->names.end(),
                           [&](const std::string& n) { return equalsNoCase(n, name); });
    }
    if (entry == names->names.end()) return std::nullopt;
    path = folder / *entry;
  }
  // A folder that cannot be listed may still let its files be opened by
  // their exact names.
  const auto stamp = fileStamp(path);
  if (!stamp) return std::nullopt;
  return FoundFile{std::move(path), *stamp};
}

std::optional<FoundFile> DataFileFinder::findAsset(const DataFolders& folders,
                                                   std::string_view name) {
  // A folder bearing the asset's name is not a regular file, so the search goes on past it.
  if (auto found = find(folders.working, name); found && found->stamp.regular) return found;
  for (const auto& folder : folders.assets) {
    if (auto found = find(folder, name); found && found->stamp.regular) return found;
  }
  return std::nullopt;
}

std::filesystem::path findFileNoCase(const std::filesystem::path& folder, std::string_view name) {
  DataFileFinder finder;
  if (auto found = finder.find(folder, name)) return std::move(found->path);
  return folder / name;
}

std::optional<std::filesystem::path> findAsset(const DataFolders& folders, std::string_view name) {
  DataFileFinder finder;
  if (auto found = finder.findAsset(folders, name)) return std::move(found->path);
  return std::nullopt;
}

}  // namespace zax
