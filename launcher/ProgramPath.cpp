// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "launcher/ProgramPath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zax {
namespace {

namespace fs = std::filesystem;

// Where programs are looked for when $PATH is not set at all.
constexpr std::string_view kDefaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

constexpr fs::perms kAnyExecute =
    fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

}  // namespace

bool isRunnableFile(const std::string& file) {
  std::error_code error;
  const auto status = fs::status(file, error);
  return !error && fs::is_regular_file(status) &&
         (status.permissions() & kAnyExecute) != fs::perms::none;
}

std::optional<std::string> findProgram(std::string_view name, std::string_view searchPath) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) {
    std::string file(name);
    if (isRunnableFile(file)) return file;
    return std::nullopt;
  }
  while (!searchPath.empty()) {
    const auto colon = searchPath.find(':');
    const std::string_view folder = searchPath.substr(0, colon);
    searchPath =
        colon == std::string_view::npos ? std::string_view{} : searchPath.substr(colon + 1);
    if (folder.empty() || folder.front() != '/') continue;
    std::string file = (fs::path(folder) / name).string();
    if (isRunnableFile(file)) return file;
  }
  return std::nullopt;
}

std::string searchPathOfEnvironment() {
  const char* path = std::getenv("PATH");
  return std::string(path ? std::string_view(path) : kDefaultSearchPath);
}

}  // namespace zax
