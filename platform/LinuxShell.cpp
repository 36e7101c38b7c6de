#include "platform/LinuxShell.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Text.h"
#include "launcher/DesktopEntry.h"
#include "launcher/DesktopExec.h"
#include "platform/DetachedProcess.h"

namespace zax {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultOpener = "xdg-open";

bool failed(const std::string& file, std::string_view reason) {
  std::cerr << "omnizax: cannot start " << file << ": " << reason << '\n';
  return false;
}

bool hasDesktopExtension(const std::string& file) {
  constexpr std::string_view extension = ".desktop";
  return file.size() >= extension.size() &&
         toLower(std::string_view(file).substr(file.size() - extension.size())) == extension;
}

// "scheme:" before anything else, as in https://... or mailto:...
bool looksLikeAddress(std::string_view file) {
  const auto colon = file.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;
  for (char c : file.substr(0, colon)) {
    const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!schemeChar) return false;
  }
  return true;
}

bool start(const std::string& file, const std::vector<std::string>& arguments,
           const std::string& workingFolder) {
  std::error_code error;
  if (!workingFolder.empty() && !fs::is_directory(workingFolder, error)) {
    return failed(file, "the folder " + workingFolder + " does not exist");
  }
  const std::string reason = startDetached(arguments, workingFolder);
  if (!reason.empty()) return failed(file, arguments.front() + ": " + reason);
  return true;
}

// A desktop entry runs its own command line, in its Path= or its folder.
bool runDesktopEntry(const std::string& file) {
  const auto entry = readDesktopEntry(file);
  if (!entry) return failed(file, "the desktop entry cannot be read");
  if (entry->type != "Application") return failed(file, "the desktop entry is not a program");
  const ExecLine command = parseExecLine(entry->exec);
  if (!command.valid()) return failed(file, "its Exec line: " + command.error);
  const std::string folder =
      entry->path.empty() ? fs::path(file).parent_path().string() : entry->path;
  return start(file, command.arguments, folder);
}

}  // namespace

bool LinuxShell::open(const std::string& fileText, const std::string& directoryText, ShowStyle) {
  const std::string directory = cp1252ToUtf8(directoryText);
  std::string file = cp1252ToUtf8(fileText);
  if (file.empty()) return failed(file, "no file was named");
  if (looksLikeAddress(file)) return start(file, {kDefaultOpener, file}, "");

  fs::path target = file;
  if (target.is_relative() && !directory.empty()) target = fs::path(directory) / target;
  std::error_code error;
  target = fs::absolute(target, error);
  const std::string path = target.string();
  const auto status = fs::status(target, error);
  if (!fs::exists(status)) return failed(file, "no such file");

  if (const FileOpener* opener = openerFor(path); opener && fs::is_regular_file(status)) {
    return (*opener)(path) || failed(file, "it could not be shown");
  }
  if (fs::is_regular_file(status) && hasDesktopExtension(path)) return runDesktopEntry(path);
  if (fs::is_regular_file(status) && ::access(path.c_str(), X_OK) == 0) {
    return start(file, {path}, directory);
  }
  return start(file, {kDefaultOpener, path}, directory);
}

void LinuxShell::setOpener(const std::string& extension, FileOpener opener) {
  openers_.emplace_back(toUpper(extension), std::move(opener));
}

const FileOpener* LinuxShell::openerFor(const std::string& path) const {
  const std::string upper = toUpper(path);
  for (const auto& [extension, opener] : openers_) {
    if (upper.size() >= extension.size() &&
        upper.compare(upper.size() - extension.size(), extension.size(), extension) == 0) {
      return &opener;
    }
  }
  return nullptr;
}

}  // namespace zax
