// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Which program of PROGRAMS.DAT a request names. A program's first record
// holds its own name; later records of the same path hold the other names
// its menu entry gives it (a generic name such as "Image Editor", its
// keywords), so a request for "PAINT" finds a painting program whose own
// name does not say so.

#include <optional>
#include <string_view>
#include <vector>

#include "launcher/ProgramDatabaseFile.h"

namespace zax {

/// The program `name` (upper case, trimmed, not empty) asks for, among
/// `records` in their order: the first whose own name, trimmed and upper
/// case, is the name; else the first whose own name contains it; else the
/// first whose other name is the name; else the first whose other name
/// contains it. The record carries the program's own name and its path.
std::optional<ProgramRecord> findProgram(const std::vector<ProgramRecord>& records,
                                         std::string_view name);

}  // namespace zax
