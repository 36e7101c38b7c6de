// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// Packing the speech program's zip archive at build time. The archive holds
// nothing of the machine or the moment it was made on: every entry carries
// one given time (no access or change time), no owner, and a plain mode, so
// that the same files give the same bytes on every build.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zax {

/// Writes the zip archive `archive` holding `files` under their own names
/// (without folders), in the order given. Each is stamped `time` (seconds
/// since 1970) and gets 0755 when the file is executable by anyone, else
/// 0644. The time's date and hour in the archive are those of the process's
/// time zone. "" when written; else why not, and no archive is left.
std::string packZip(const std::filesystem::path& archive,
                    const std::vector<std::filesystem::path>& files, std::int64_t time);

}  // namespace zax
