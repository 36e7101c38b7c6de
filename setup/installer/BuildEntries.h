// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// The menu entries that start a build's speech program. Run from the build,
// `./run` writes them, so that the speech program changed in the sources is
// the one started; the installer leaves them as they are rather than point
// them at its copy of the package's program.

#include <filesystem>
#include <optional>
#include <string_view>

namespace cliptalk {

/// The program that an Exec value made by execLine(program, "") starts;
/// nothing for any other value (one written by hand, with an option).
std::optional<std::filesystem::path> programOfExecLine(std::string_view value);

/// The speech program of a build (its folder, or the one above, holds the
/// build's marker) that the program entry in `menuFolder` starts, when the
/// entry is one writeDesktopEntries wrote and the program is there; nothing
/// otherwise.
std::optional<std::filesystem::path> buildProgramInMenu(const std::filesystem::path& menuFolder);

}  // namespace cliptalk
