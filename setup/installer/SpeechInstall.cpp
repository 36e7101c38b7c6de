#include "setup/installer/SpeechInstall.h"

#include "SpeechFiles.h"
#include "knowledge/TextFiles.h"

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

// Copies `from` to `to` completely or not at all; the copy gets the
// permissions of `from` (the program stays executable).
std::optional<std::string> copyWhole(const fs::path& from, const fs::path& to) {
  std::error_code error;
  const auto bytes = zax::readFileBytes(from, error);
  if (!bytes) return "Cannot read " + from.string() + ": " + error.message();
  if (auto failed = writeWhole(to, *bytes)) return failed;
  fs::permissions(to, fs::status(from, error).permissions(), error);
  if (error) return "Cannot make " + to.string() + " executable: " + error.message();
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
