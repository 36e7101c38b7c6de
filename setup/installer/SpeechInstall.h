#pragma once
// What the speech program's installer does, without its window: it copies
// the speech program from the folder the package was unpacked into to the
// user's own program folder and puts the program and its dictionary editor
// into the user's menu.

#include <filesystem>
#include <optional>
#include <string>

namespace cliptalk {

/// The speech program's files in the package, copied by the installer.
inline constexpr const char* kPackageProgram = "cliptalk";
inline constexpr const char* kPackageReadme = "README.TXT";

/// Where one installation takes its files from and puts them.
struct InstallPlan {
  std::filesystem::path source;         ///< the unpacked package (the installer's own folder)
  std::filesystem::path programFolder;  ///< where the program goes
  std::filesystem::path menuFolder;     ///< where its two desktop entries go
};

/// The plan for this user: from `source` to ~/.local/lib/cliptalk, with the
/// entries in $XDG_DATA_HOME/applications (else ~/.local/share/applications).
InstallPlan planForThisUser(const std::filesystem::path& source);

/// Installs: the program and its read-me into the program folder, each
/// written whole beside its place and renamed into it (a running copy of the
/// program keeps running), then the two desktop entries pointing at the
/// copy, unless the menu's entries start a build's speech program
/// (buildProgramInMenu), which they go on doing. An error message when a
/// step fails; what was done before stays.
std::optional<std::string> installSpeechProgram(const InstallPlan& plan);

}  // namespace cliptalk
