// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

// An archive's entry names come from whoever made the archive: shown raw, a
// line break would fake another line of the report, and an escape sequence
// would drive the terminal.

#include <cstdio>

#include "setup/Unpack.h"

namespace zax {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 character at the start of `text` that may be shown
// as it is; 0 when its first byte is to be escaped (a byte of no character,
// a C1 control character, an overlong or surrogate form).
std::size_t showableCharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    if (first == 0xC2) low = 0xA0;  // U+0080 to U+009F are control characters
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;   // overlong
    if (first == 0xED) high = 0x9F;  // surrogates
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;   // overlong
    if (first == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  return length;
}

}  // namespace

std::string printable(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  while (!name.empty()) {
    const auto byte = static_cast<unsigned char>(name.front());
    std::size_t taken = 1;
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte == '\n') {
      shown += "\\n";
    } else if (byte == '\r') {
      shown += "\\r";
    } else if (byte == '\t') {
      shown += "\\t";
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else if (const std::size_t length = byte >= 0x80 ? showableCharacterLength(name) : 0) {
      shown += name.substr(0, length);
      taken = length;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
    name.remove_prefix(taken);
  }
  return shown;
}

}  // namespace zax
