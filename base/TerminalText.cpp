// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "base/TerminalText.h"

#include <cstdio>

#include "base/Utf8.h"

namespace zax {
namespace {

// The C1 control characters: a terminal takes U+009B for the escape
// sequence "ESC [", and U+009D for "ESC ]".
bool isC1Control(char32_t codePoint) { return codePoint >= 0x80 && codePoint <= 0x9F; }

// Each byte becomes four characters, so 0x1B reads as \x1B. The buffer's fifth place holds the
// terminating zero that snprintf writes.
void appendEscaped(std::string& shown, unsigned char byte) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  shown += escaped;
}

}  // namespace

std::string terminalSafe(std::string_view text, LineBreaks lineBreaks) {
  const bool oneLine = lineBreaks == LineBreaks::escaped;
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.front());
    // Only a whole UTF-8 character takes more than one byte; each other branch uses up just the
    // byte it looked at.
    std::size_t taken = 1;
    if (byte == '\n' || byte == '\t') {
      if (oneLine) {
        shown += byte == '\n' ? "\\n" : "\\t";
      } else {
        shown += static_cast<char>(byte);
      }
    } else if (byte == '\r') {
      shown += "\\r";
    } else if (byte == '\\') {
      shown += oneLine ? "\\\\" : "\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else if (const Utf8Character character = firstUtf8Character(text);
               byte >= 0x80 && character.valid && !isC1Control(character.codePoint)) {
      shown += text.substr(0, character.length);
      taken = character.length;
    } else {
      // Only the first byte of a refused sequence is escaped here. U+009B comes as C2 9B: C2 is
      // escaped, then 9B, which starts no character, comes round again and gives \xC2\x9B in all.
      appendEscaped(shown, byte);
    }
    text.remove_prefix(taken);
  }
  return shown;
}

}  // namespace zax
