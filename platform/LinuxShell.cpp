#include "platform/LinuxShell.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "base/Text.h"
#include "launcher/DesktopEntry.h"
#include "launcher/DesktopExec.h"
#include "launcher/ProgramPath.h"
#include "launcher/TerminalCommand.h"
#include "platform/DetachedProcess.h"

namespace zax {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultOpener = "xdg-open";

OpenPlan refuse(std::string why) {
  OpenPlan plan;
  plan.refusal = std::move(why);
  return plan;
}

OpenPlan run(std::vector<std::string> arguments, std::string folder) {
  OpenPlan plan;
  plan.arguments = std::move(arguments);
  plan.folder = std::move(folder);
  return plan;
}

bool hasDesktopExtension(const std::string& file) {
  constexpr std::string_view extension = ".desktop";
  return file.size() >= extension.size() &&
         toLower(std::string_view(file).substr(file.size() - extension.size())) == extension;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "scheme:" before anything else, as in https://... or mailto:...: a letter,
// then letters, digits, "+", "-" and ".". One letter alone is a drive
// ("C:\..."), not a scheme.
bool looksLikeAddress(std::string_view file) {
  const auto colon = file.find(':');
  if (colon == std::string_view::npos || colon < 2 || !isLetter(file.front())) return false;
  for (char c : file.substr(0, colon)) {
    const bool schemeChar =
        isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!schemeChar) return false;
  }
  return true;
}

// The terminal that $TERMINAL names, if any.
std::string_view terminalVariable() {
  const char* terminal = std::getenv("TERMINAL");
  return terminal ? terminal : "";
}

// The user's home folder: $HOME, else the one the user database names; ""
// when neither is a folder.
std::string homeFolder() {
  std::string home;
  if (const char* variable = std::getenv("HOME"); variable && *variable == '/') {
    home = variable;
  } else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
    home = user->pw_dir;
  }
  std::error_code error;
  return !home.empty() && fs::is_directory(home, error) ? home : "";
}

// A desktop entry runs its own command line, in its Path= or, as desktops
// start them, in the user's home folder; a program that needs a terminal
// runs inside one.
OpenPlan planDesktopEntry(const std::string& file) {
  const auto entry = readDesktopEntry(file);
  if (!entry) return refuse("the desktop entry cannot be read");
  if (entry->type != "Application") return refuse("the desktop entry is not a program");
  ExecLine command = parseExecLine(entry->exec);
  if (!command.valid()) return refuse("its Exec line: " + command.error);
  std::string folder = entry->path.empty() ? homeFolder() : entry->path;
  if (!entry->terminal) return run(std::move(command.arguments), std::move(folder));
  const std::string searchPath = searchPathOfEnvironment();
  const auto installed = [&](std::string_view name) { return findProgram(name, searchPath); };
  auto inTerminal = commandInTerminal(command.arguments, terminalVariable(), installed);
  if (!inTerminal) {
    OpenPlan plan = refuse("it runs in a terminal, and no terminal program was found");
    plan.needsTerminal = true;
    return plan;
  }
  return run(std::move(*inTerminal), std::move(folder));
}

OpenResult failed(const std::string& file, std::string_view reason) {
  std::cerr << "omnizax: cannot start " << file << ": " << reason << '\n';
  return OpenResult::failed;
}

}  // namespace

OpenPlan planOpen(const std::string& file, const std::string& directory,
                  const std::function<bool(const std::string& path)>& showsInside) {
  if (file.empty()) return refuse("no file was named");
  if (file.front() == '-') return refuse("a name that begins with - is not opened");
  if (looksLikeAddress(file)) return run({kDefaultOpener, file}, "");

  fs::path target = file;
  if (target.is_relative() && !directory.empty()) target = fs::path(directory) / target;
  std::error_code error;
  target = fs::absolute(target, error);
  if (error) return refuse("its folder cannot be found: " + error.message());
  const std::string path = target.string();
  const auto status = fs::status(target, error);
  if (!fs::exists(status)) return refuse("no such file");

  const bool regular = fs::is_regular_file(status);
  if (regular && showsInside && showsInside(path)) {
    OpenPlan plan;
    plan.shownInside = path;
    return plan;
  }
  if (regular && hasDesktopExtension(path)) return planDesktopEntry(path);
  if (regular && ::access(path.c_str(), X_OK) == 0) return run({path}, homeFolder());
  return run({kDefaultOpener, path}, directory);
}

bool LinuxShell::open(const std::string& file, const std::string& directory, ShowStyle style) {
  return openProgram(file, directory, style).result == OpenResult::opened;
}

OpenResult LinuxShell::openWithResult(const std::string& file, const std::string& directory,
                                      ShowStyle style) {
  return openProgram(file, directory, style).result;
}

OpenOutcome LinuxShell::openProgram(const std::string& fileText, const std::string& directoryText,
                                    ShowStyle style) {
  const std::string file = cp1252ToUtf8(fileText);
  const auto showsInside = [this](const std::string& path) { return openerFor(path) != nullptr; };
  const OpenPlan plan = planOpen(file, cp1252ToUtf8(directoryText), showsInside);
  if (plan.refused()) {
    const OpenResult result = failed(file, plan.refusal);
    return {plan.needsTerminal ? OpenResult::noTerminal : result};
  }
  if (!plan.shownInside.empty()) {
    const FileOpener& opener = *openerFor(plan.shownInside);
    if (!opener(plan.shownInside)) return {failed(file, "it could not be shown")};
    return {OpenResult::opened};
  }
  std::error_code error;
  if (!plan.folder.empty() && !fs::is_directory(plan.folder, error)) {
    return {failed(file, "the folder " + plan.folder + " does not exist")};
  }
  // The style is offered as our own programs take it; others pass it over.
  const SpawnedProcess started =
      spawnDetached(plan.arguments, plan.folder, {windowStyleEntry(style)});
  if (started.pid <= 0) return {failed(file, plan.arguments.front() + ": " + started.error)};
  return {OpenResult::opened, started.pid};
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
