#include "base/DataFiles.h"

#include <algorithm>
#include <system_error>

#include "base/Text.h"

namespace zax {
namespace {

// Folders whose listings are kept; a program reads a handful.
constexpr std::size_t kKeptListings = 8;

std::vector<std::string> folderNames(const std::filesystem::path& folder, std::error_code& error) {
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

}  // namespace

DataFileFinder::Listing* DataFileFinder::listing(const std::filesystem::path& folder, Looks looks) {
  const auto kept = std::find_if(listings_.begin(), listings_.end(), [&](const Listing& l) {
    return l.folder.native() == folder.native();
  });
  if (looks == Looks::once && kept != listings_.end()) return kept->missing ? nullptr : &*kept;
  const auto stamp = fileStamp(folder);
  if (kept != listings_.end() && stamp && kept->settled && kept->stamp == *stamp) return &*kept;
  if (kept != listings_.end()) listings_.erase(kept);

  Listing fresh;
  fresh.folder = folder;
  if (stamp) {
    const std::int64_t readAt = readClock();
    std::error_code error;
    fresh.stamp = *stamp;
    fresh.names = folderNames(folder, error);
    fresh.readable = !error;
    fresh.settled = isSettled(*stamp, readAt, stampClockOf(folder, *stamp));
  } else if (looks == Looks::once) {
    fresh.missing = true;  // kept: a missing folder looked at once is not looked at again
  } else {
    return nullptr;
  }
  if (listings_.size() == kKeptListings) listings_.erase(listings_.begin());
  listings_.push_back(std::move(fresh));
  return listings_.back().missing ? nullptr : &listings_.back();
}

void DataFileFinder::forget(const std::filesystem::path& folder) {
  std::erase_if(listings_, [&](const Listing& l) { return l.folder.native() == folder.native(); });
}

const std::optional<std::filesystem::path>& DataFileFinder::matchOf(Listing& listing,
                                                                    std::string_view name) {
  for (const Match& match : listing.matches) {
    if (match.name == name) return match.path;
  }
  Match match{std::string(name), std::nullopt};
  if (!listing.readable) {
    // A folder that cannot be listed may still let its files be opened by
    // their exact names.
    match.path = listing.folder / name;
  } else {
    auto entry = std::find(listing.names.begin(), listing.names.end(), name);
    if (entry == listing.names.end()) {
      entry = std::find_if(listing.names.begin(), listing.names.end(),
                           [&](const std::string& n) { return equalsNoCase(n, name); });
    }
    if (entry != listing.names.end()) match.path = listing.folder / *entry;
  }
  listing.matches.push_back(std::move(match));
  return listing.matches.back().path;
}

std::optional<FoundFile> DataFileFinder::find(const std::filesystem::path& folder,
                                              std::string_view name) {
  return find(folder, name, Looks::everySearch);
}

std::optional<FoundFile> DataFileFinder::find(const std::filesystem::path& folder,
                                              std::string_view name, Looks looks) {
  Listing* names = listing(folder, looks);
  if (!names) return std::nullopt;
  const auto& path = matchOf(*names, name);
  if (!path) return std::nullopt;
  const auto stamp = fileStamp(*path);
  if (!stamp) {
    // Gone since the folder was listed: the folder is listed afresh next time.
    if (looks == Looks::once) forget(folder);
    return std::nullopt;
  }
  return FoundFile{*path, *stamp};
}

std::optional<FoundFile> DataFileFinder::findAsset(const DataFolders& folders,
                                                   std::string_view name) {
  if (auto found = find(folders.working, name, Looks::everySearch); found && found->stamp.regular) {
    return found;
  }
  for (const auto& folder : folders.assets) {
    if (auto found = find(folder, name, Looks::once); found && found->stamp.regular) return found;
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

std::optional<std::filesystem::path> findInstalledAsset(const DataFolders& folders,
                                                        std::string_view name) {
  DataFileFinder finder;
  for (const auto& folder : folders.assets) {
    if (auto found = finder.find(folder, name); found && found->stamp.regular) {
      return std::move(found->path);
    }
  }
  return std::nullopt;
}

}  // namespace zax
