// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Text from outside shown on a terminal: an archive's entry names, the
// replies of a knowledge file, a person file's name, a path. A control
// character in it would drive the terminal (an escape sequence sets the
// window's title or writes the clipboard), so every one is shown as an
// escape instead.

#include <string>
#include <string_view>

namespace zax {

/// What an escaped text does with the characters that shape lines.
enum class LineBreaks {
  /// All on one line: a line end or a tab as \n, \r or \t, and the
  /// backslash as \\, so no escape can be mistaken for a typed one.
  escaped,
  /// Line ends (\n) and tabs as they are, and the backslash too: a text
  /// without other control characters stays as it is, byte for byte.
  kept,
};

/// `text` as a terminal may show it: every control character (C0, DEL,
/// and C1 from U+0080 to U+009F) that `lineBreaks` does not keep, and every
/// byte that is no part of a UTF-8 character (an overlong form, a surrogate
/// and a character cut short among them), as \xHH, or as \r, \n, \t;
/// everything else as it is.
std::string terminalSafe(std::string_view text, LineBreaks lineBreaks);

}  // namespace zax
