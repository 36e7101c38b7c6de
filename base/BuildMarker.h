// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// The file by which a program knows that it runs from its build folder, not
// from an installation.

#include <filesystem>
#include <optional>
#include <string_view>

namespace zax {

/// The file the build writes into its build folder. A program run from the
/// build (its binary in that folder or one below) reads in it where the
/// build's assets and helper programs lie, so no binary holds a build path.
inline constexpr std::string_view kBuildFolderMarker = "omnizax-build-folders";

/// The build marker of a program whose binary lies in `binaries`: in that
/// folder or in its parent (the tests and the speech program lie one below
/// the build folder); nothing for an installed program.
std::optional<std::filesystem::path> buildMarkerFor(const std::filesystem::path& binaries);

}  // namespace zax
