#include "setup/installer/SpeechInstall.h"

#include <cstdlib>

#include "SpeechFiles.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

fs::path homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::current_path();
}

// Copies `from` to `to` through a file beside `to`, so `to` is either the
// old file or the whole new one; the copy keeps the permissions of `from`.
std::optional<std::string> copyWhole(const fs::path& from, const fs::path& to) {
  const fs::path temporary = to.string() + ".new";
  std::error_code error;
  fs::remove(temporary, error);
  fs::copy_file(from, temporary, error);
  if (error) return "Cannot copy " + from.string() + " to " + temporary.string() + ": " + error.message();
  fs::rename(temporary, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return "Cannot put " + to.string() + " in place: " + error.message();
  }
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
    if (auto failed = copyWhole(plan.source / kPackageReadme, plan.programFolder / kPackageReadme)) {
      return failed;
    }
  }
  return writeDesktopEntries(plan.menuFolder, fs::absolute(installed, error));
}

}  // namespace cliptalk
