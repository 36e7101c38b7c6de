// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "base/BuildMarker.h"

#include <system_error>

namespace zax {

std::optional<std::filesystem::path> buildMarkerFor(const std::filesystem::path& binaries) {
  for (const std::filesystem::path& folder : {binaries, binaries.parent_path()}) {
    if (folder.empty()) continue;
    const auto marker = folder / kBuildFolderMarker;
    std::error_code error;
    if (std::filesystem::is_regular_file(marker, error)) return marker;
  }
  return std::nullopt;
}

}  // namespace zax
