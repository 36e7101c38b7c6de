#include "platform/WorkingFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "base/TextFiles.h"

namespace zax {

std::filesystem::path defaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "omnizax";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "omnizax";
  }
  return std::filesystem::current_path() / "omnizax-data";
}

namespace {

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

std::string modeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// Why the folder just entered may not hold the data files; nothing when it may.
std::optional<std::string> refusalOfEntered(const std::filesystem::path& folder,
                                            DataFolderUse use) {
  const std::string allTheSame =
      "; start Omni ZAX with " + std::string(kSharedDataOption) +
      " to use it all the same (files of other users in it are not read)";
  struct stat status;
  // The folder as entered: a name swapped since cannot slip past.
  if (::stat(".", &status) != 0) {
    return "Cannot check the data folder " + folder.string() + ": " + std::strerror(errno);
  }
  if (status.st_uid != ::geteuid()) {
    return "The data folder " + folder.string() + " belongs to another user (user id " +
           std::to_string(status.st_uid) + "); Omni ZAX keeps its data in a folder of your own" +
           allTheSame;
  }
  if ((status.st_mode & kWritableByOthers) == 0) return std::nullopt;
  if (use == DataFolderUse::ownMadePrivate &&
      ::chmod(".", status.st_mode & 07777 & ~kWritableByOthers) == 0) {
    return std::nullopt;
  }
  return "The data folder " + folder.string() + " can be written by other users (mode " +
         modeText(status.st_mode) + "); make it yours alone (chmod go-w " + folder.string() + ")" +
         allTheSame;
}

}  // namespace

std::optional<std::string> enterWorkingFolder(const std::filesystem::path& folder,
                                              DataFolderUse use) {
  std::error_code error;
  const bool made = std::filesystem::create_directories(folder, error);
  if (error) return "Cannot create the data folder " + folder.string() + ": " + error.message();
  // A new folder is the user's alone; its parents are made as the system makes folders.
  if (made) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  if (error) return "Cannot create the data folder " + folder.string() + ": " + error.message();
  std::filesystem::current_path(folder, error);
  if (error) return "Cannot enter the data folder " + folder.string() + ": " + error.message();
  if (use == DataFolderUse::shared) return std::nullopt;
  return refusalOfEntered(folder, use);
}

std::filesystem::path programFolder() {
  std::error_code error;
  const auto binary = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : binary.parent_path();
}

namespace {

namespace fs = std::filesystem;

// How much of a build marker is read: a few paths, far less than this.
constexpr std::size_t kMaxMarkerBytes = 64 * 1024;

// The build folders of a program run from its build, else nothing.
std::optional<BuildFolders> buildFoldersOfThisProgram() {
  static const std::optional<BuildFolders> folders = buildFoldersFor(programFolder());
  return folders;
}

}  // namespace

BuildFolders parseBuildFolders(std::string_view text) {
  BuildFolders folders;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, blank);
    const fs::path folder(line.substr(blank + 1));
    // Only whole paths: a relative one would depend on where the program was started.
    if (!folder.is_absolute()) continue;
    if (key == "assets") folders.assets.push_back(folder);
    if (key == "tools") folders.tools.push_back(folder);
  }
  return folders;
}

std::optional<BuildFolders> buildFoldersFor(const fs::path& binaries) {
  const auto marker = buildMarkerFor(binaries);
  if (!marker) return std::nullopt;
  std::error_code error;
  const auto text = readFilePrefix(*marker, kMaxMarkerBytes, error);
  if (!text) return std::nullopt;
  return parseBuildFolders(*text);
}

std::vector<std::filesystem::path> installedAssetFolders() {
  const auto binaries = programFolder();
  std::vector<std::filesystem::path> folders{
      (binaries / OMNIZAX_SHARE_FROM_BIN).lexically_normal()};
  if (const auto build = buildFoldersOfThisProgram()) {
    folders.insert(folders.end(), build->assets.begin(), build->assets.end());
  }
  return folders;
}

std::vector<std::filesystem::path> installedToolFolders() {
  const auto binaries = programFolder();
  std::vector<std::filesystem::path> folders{
      (binaries / OMNIZAX_TOOLS_FROM_BIN).lexically_normal()};
  if (const auto build = buildFoldersOfThisProgram()) {
    folders.insert(folders.end(), build->tools.begin(), build->tools.end());
  }
  return folders;
}

}  // namespace zax
