// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Reading UTF-8 one character at a time, as everything that takes in or
// shows the terminal's and the desktop's text does.

#include <cstddef>
#include <string_view>

namespace zax {

/// One character at the start of a UTF-8 text.
struct Utf8Character {
  char32_t codePoint = 0;
  /// Its bytes: a lead byte and its continuation bytes. 0 when the text
  /// starts with none (it is empty, or starts with a byte that starts no
  /// character, or with a character cut short).
  std::size_t length = 0;
  /// False for the forms of no character: an overlong one (C0 AE for "."),
  /// a surrogate, a code point past U+10FFFF.
  bool valid = false;
};

/// The character at the start of `text`.
Utf8Character firstUtf8Character(std::string_view text);

/// Whether `text` is a character cut short: a byte that starts a character
/// of more bytes, then fewer continuation bytes than it needs. The rest may
/// still come (a stream split in the middle of a character).
bool isUnfinishedUtf8(std::string_view text);

}  // namespace zax
