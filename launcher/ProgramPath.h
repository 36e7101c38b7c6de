// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Finding an installed program the way a shell does: a name is looked up
// in the folders of $PATH, a path is taken as it is.

#include <optional>
#include <string>
#include <string_view>

namespace zax {

/// Whether `file` is a regular file (after symbolic links) that someone may
/// run.
bool isRunnableFile(const std::string& file);

/// The path of the program `name`: `name` itself when it holds a "/", else
/// the first runnable `name` in the folders of `searchPath` (a $PATH value,
/// ":" between folders; empty and relative folders are passed over, so the
/// current folder never counts). Nothing when it is not installed.
[[nodiscard]] std::optional<std::string> findProgram(std::string_view name,
                                                     std::string_view searchPath);

/// The value of $PATH; when it is not set, /usr/local/bin, /usr/bin and /bin.
std::string searchPathOfEnvironment();

}  // namespace zax
