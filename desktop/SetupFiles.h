#pragma once
// The files of the first-run setup: the installation marker ZAX.INI, and
// the speech program's package beside the program (the unpacker, the
// archive, and the installer that unpacking leaves). Names are matched
// without regard to case; the ".exe" of the package's names is dropped on
// this system ("pkunzip.exe" is "pkunzip", "Setup.exe" is "Setup").

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zax {

inline constexpr std::string_view kInstallationMarker = "ZAX.INI";
inline constexpr std::string_view kInstallationMarkerLine =
    "DO NOT DELETE THIS FILE, OR OMNI ZAX WON'T WORK PROPERLY.";

inline constexpr std::string_view kUnpackerName = "pkunzip";
inline constexpr std::string_view kArchiveName = "clntk200.zip";
inline constexpr std::string_view kInstallerName = "Setup";

/// Whether `workingFolder` holds ZAX.INI, under that name in any case.
bool hasInstallationMarker(const std::filesystem::path& workingFolder);

/// Writes ZAX.INI in `workingFolder` (over one named in any case) with its
/// one line, ended by CR LF; written whole and renamed into place.
[[nodiscard]] std::error_code writeInstallationMarker(const std::filesystem::path& workingFolder);

/// Where the package is looked for: the working folder first, then the
/// installed folders.
struct SetupPlaces {
  std::filesystem::path working;
  std::vector<std::filesystem::path> assets;  ///< the archive's installed folders
  std::vector<std::filesystem::path> tools;   ///< the unpacker's installed folders
};

/// The command line "Pkunzip Clntk200.zip": the unpacker and the archive,
/// each from the working folder, else from its installed folders. A file
/// found nowhere is named in the working folder, so that its start (or the
/// unpacking) fails there and nothing else of that name is run.
std::vector<std::string> unpackCommand(const SetupPlaces& places);

/// The command line "Setup.exe": the installer that unpacking put into the
/// working folder (or where it would be).
std::vector<std::string> installerCommand(const std::filesystem::path& workingFolder);

/// Deletes the unpacker and the archive from the working folder, and from
/// nowhere else; what cannot be deleted stays without a word.
void removeSetupFiles(const std::filesystem::path& workingFolder);

}  // namespace zax
