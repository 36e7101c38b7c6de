// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "SpokenText.h"

#include <cstdint>

namespace cliptalk {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of `text` and
// its code point; a length of 0 when it is not one.
struct Character {
  std::size_t length = 0;
  char32_t codePoint = 0;
};

// The lead bytes of the longer characters: how many bytes each begins,
// and the least code point that needs that many.
struct LeadBytes {
  unsigned char first;
  unsigned char last;
  std::size_t length;
  char32_t least;
};
constexpr LeadBytes kLeadBytes[] = {
    {0xC2, 0xDF, 2, 0x80},
    {0xE0, 0xEF, 3, 0x800},
    {0xF0, 0xF4, 4, 0x10000},
};

Character characterAt(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  char32_t least = 0;
  for (const LeadBytes& row : kLeadBytes) {
    if (lead >= row.first && lead <= row.last) {
      length = row.length;
      least = row.least;
    }
  }
  if (length == 0 || text.size() < length) return {};
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!isContinuation(byte)) return {};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and what lies past Unicode are no characters.
  if (codePoint < least || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
    return {};
  }
  return {length, codePoint};
}

bool isControl(char32_t c) {
  if (c == '\t' || c == '\n' || c == '\r') return false;
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string speakableText(std::string_view utf8) {
  std::string speakable;
  speakable.reserve(utf8.size());
  while (!utf8.empty()) {
    const Character next = characterAt(utf8);
    if (next.length == 0 || isControl(next.codePoint)) {
      speakable += ' ';
      utf8.remove_prefix(next.length == 0 ? 1 : next.length);
      continue;
    }
    speakable.append(utf8.substr(0, next.length));
    utf8.remove_prefix(next.length);
  }
  return speakable;
}

}  // namespace cliptalk
