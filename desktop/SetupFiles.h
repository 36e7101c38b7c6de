#pragma once
// The files of the first-run setup: the installation marker ZAX.INI, and
// the speech program's package (the unpacker and the archive, installed
// with the program, and what unpacking leaves in the working folder). The
// marker and the installed files are matched without regard to case; the
// ".exe" of the package's names is dropped on this system ("pkunzip.exe" is
// "pkunzip", "Setup.exe" is "Setup").

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/FileStamps.h"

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

/// Where the package lies and where it is unpacked. The unpacker and the
/// archive are taken from the installed folders alone (the build's, for a
/// program run from its build): the working folder is where the user keeps
/// and drops files, so nothing there is ever run as the setup's.
struct SetupPlaces {
  std::filesystem::path working;              ///< where the package is unpacked
  std::vector<std::filesystem::path> assets;  ///< the archive's installed folders
  std::vector<std::filesystem::path> tools;   ///< the unpacker's installed folders
};

/// The command line "Pkunzip Clntk200.zip": the unpacker from its installed
/// folders and the archive from theirs, each named in full; nothing when
/// either is not installed.
std::optional<std::vector<std::string>> unpackCommand(const SetupPlaces& places);

/// The files the package unpacks into the working folder, under these exact
/// names: the installer, the speech program and its read-me.
inline constexpr std::array<std::string_view, 3> kPackageFiles = {kInstallerName, "cliptalk",
                                                                  "README.TXT"};

/// A file that unpacking put into the working folder, as it was then.
struct UnpackedFile {
  std::filesystem::path path;
  FileStamp stamp;
};

/// The package's files in `workingFolder`, as an unpacking that has just
/// succeeded left them: since the unpacker writes over nothing, each plain
/// file of those names is its own. Links and anything else are left out.
std::vector<UnpackedFile> unpackedFiles(const std::filesystem::path& workingFolder);

/// The command line "Setup.exe": the installer among `unpacked`, named in
/// full; nothing when unpacking put none there.
std::optional<std::vector<std::string>> installerCommand(const std::vector<UnpackedFile>& unpacked);

/// Deletes each of `unpacked` that is still as unpacking left it (a file the
/// user has put in its place since stays); failures are passed over.
void removeUnpackedFiles(const std::vector<UnpackedFile>& unpacked);

/// Deletes the unpacker and the archive from the working folder, and from
/// nowhere else; what cannot be deleted stays without a word.
void removeSetupFiles(const std::filesystem::path& workingFolder);

}  // namespace zax
