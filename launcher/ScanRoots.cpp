#include "launcher/ScanRoots.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zax {
namespace {

constexpr std::string_view kDefaultDataDirs = "/usr/local/share:/usr/share";
constexpr std::string_view kApplications = "/applications";
constexpr std::string_view kFlatpakExports = "/flatpak/exports/share/applications";
constexpr std::string_view kSystemFlatpakExports = "/var/lib/flatpak/exports/share/applications";
constexpr std::string_view kSnapExports = "/var/lib/snapd/desktop/applications";

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool isAbsolute(std::string_view folder) { return !folder.empty() && folder.front() == '/'; }

std::string withoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// $XDG_DATA_HOME, or ~/.local/share; "" when neither can be had.
std::string userDataFolder(const ScanEnvironment& environment) {
  if (isAbsolute(environment.dataHome)) return withoutTrailingSlashes(environment.dataHome);
  if (isAbsolute(environment.home)) {
    return withoutTrailingSlashes(environment.home) + "/.local/share";
  }
  return "";
}

std::vector<std::string> systemDataFolders(const ScanEnvironment& environment) {
  std::string_view list = environment.dataDirs;
  if (list.empty()) list = kDefaultDataDirs;
  std::vector<std::string> folders;
  while (!list.empty()) {
    const auto colon = list.find(':');
    const std::string_view folder = list.substr(0, colon);
    if (isAbsolute(folder)) folders.push_back(withoutTrailingSlashes(std::string(folder)));
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  return folders;
}

}  // namespace

ScanEnvironment scanEnvironmentFromProcess() {
  return {variable("HOME"), variable("XDG_DATA_HOME"), variable("XDG_DATA_DIRS")};
}

std::vector<std::string> candidateScanRoots(const ScanEnvironment& environment) {
  std::vector<std::string> roots;
  const std::string userData = userDataFolder(environment);
  if (!userData.empty()) roots.push_back(userData + std::string(kApplications));
  for (const auto& folder : systemDataFolders(environment)) {
    roots.push_back(folder + std::string(kApplications));
  }
  roots.emplace_back(kSystemFlatpakExports);
  if (!userData.empty()) roots.push_back(userData + std::string(kFlatpakExports));
  roots.emplace_back(kSnapExports);
  return roots;
}

std::vector<std::string> existingFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> existing;
  for (const auto& folder : folders) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) continue;
    bool seen = false;
    for (const auto& kept : existing) {
      if (std::filesystem::equivalent(kept, folder, error)) seen = true;
    }
    if (!seen) existing.push_back(folder);
  }
  return existing;
}

std::vector<std::string> defaultScanRoots(const ScanEnvironment& environment) {
  return existingFolders(candidateScanRoots(environment));
}

}  // namespace zax
