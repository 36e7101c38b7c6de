#pragma once
// Where the program walk starts by default: the folders where the desktop
// keeps the entries its menus show.

#include <string>
#include <vector>

namespace zax {

/// The environment the default folders come from ("" for an unset variable).
struct ScanEnvironment {
  std::string home;      ///< $HOME
  std::string dataHome;  ///< $XDG_DATA_HOME
  std::string dataDirs;  ///< $XDG_DATA_DIRS
};

/// The environment of this process.
ScanEnvironment scanEnvironmentFromProcess();

/// The menu folders in the order they are walked, existing or not: the
/// user's data folder, each system data folder, then the flatpak and snap
/// export folders. Relative folders in the variables are passed over.
std::vector<std::string> candidateScanRoots(const ScanEnvironment& environment);

/// Those of `folders` that exist, each folder once however it is named.
std::vector<std::string> existingFolders(const std::vector<std::string>& folders);

/// The folders a build walks when it is given none.
std::vector<std::string> defaultScanRoots(const ScanEnvironment& environment);

}  // namespace zax
