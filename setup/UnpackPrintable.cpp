// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// An archive's entry names come from whoever made the archive: shown raw, a
// line break would fake another line of the report, and an escape sequence
// would drive the terminal.

#include "base/TerminalText.h"
#include "setup/Unpack.h"

namespace zax {

std::string printable(std::string_view name) { return terminalSafe(name, LineBreaks::escaped); }

}  // namespace zax
