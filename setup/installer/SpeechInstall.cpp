#include "setup/installer/SpeechInstall.h"

#include "SpeechFiles.h"
#include "base/TextFiles.h"
#include "setup/installer/BuildEntries.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

// 0755 for a file its owner may run, else 0644: only whether it runs is
// taken from the unpacked package, never who may write it or a setuid bit.
fs::perms installedPermissions(fs::perms source) {
  using enum fs::perms;
  const fs::perms readable = owner_read | owner_write | group_read | others_read;
  if ((source & owner_exec) == none) return readable;
  return readable | owner_exec | group_exec | others_exec;
}

// Copies `from` to `to` completely or not at all; the copy is 0755 or 0644.
std::optional<std::string> copyWhole(const fs::path& from, const fs::path& to) {
  std::error_code error;
  const auto bytes = zax::readFileBytes(from, error);
  if (!bytes) return "Cannot read " + from.string() + ": " + error.message();
  const fs::perms permissions = installedPermissions(fs::status(from, error).permissions());
  if (auto failed = writeWhole(to, *bytes)) return failed;
  fs::permissions(to, permissions, error);
  if (error) return "Cannot set the permissions of " + to.string() + ": " + error.message();
  return std::nullopt;
}

}  // namespace

InstallPlan planForThisUser(const fs::path& source) {
  return {source, homeFolder() / ".local" / "lib" / "cliptalk", userApplicationsFolder()};
}

std::optional<std::string> installSpeechProgram(const InstallPlan& plan) {
  std::error_code error;
  const fs::path program = plan.source / kPackageProgram;
  if (!fs::is_regular_file(program, error)) {
    return "The speech program " + program.string() + " is missing: unpack the package again.";
  }
  fs::create_directories(plan.programFolder, error);
  if (error) return "Cannot create " + plan.programFolder.string() + ": " + error.message();
  const fs::path installed = plan.programFolder / kPackageProgram;
  if (auto failed = copyWhole(program, installed)) return failed;
  // The read-me is a courtesy: a package without it installs all the same.
  if (fs::is_regular_file(plan.source / kPackageReadme, error)) {
    if (auto failed =
            copyWhole(plan.source / kPackageReadme, plan.programFolder / kPackageReadme)) {
      return failed;
    }
  }
  // Entries that start a build's program stay: run from the build, that is
  // the speech program its developer means.
  if (buildProgramInMenu(plan.menuFolder)) return std::nullopt;
  return writeDesktopEntries(plan.menuFolder, fs::absolute(installed, error));
}

}  // namespace cliptalk
