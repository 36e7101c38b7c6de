// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "base/Utf8.h"

namespace zax {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes the character that `lead` starts takes; 0 when it starts none.
std::size_t lengthFromLead(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

Utf8Character firstUtf8Character(std::string_view text) {
  // The smallest code point that needs a sequence of 2, 3 and 4 bytes: a
  // longer form of a smaller one is no character.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lengthFromLead(lead);
  if (length == 0 || text.size() < length) return {};
  char32_t codePoint = lead & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if (!isContinuation(next)) return {};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  const bool valid = codePoint >= kSmallest[length] && codePoint <= 0x10FFFF &&
                     !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
  return {codePoint, length, valid};
}

bool isUnfinishedUtf8(std::string_view text) {
  if (text.empty()) return false;
  const std::size_t length = lengthFromLead(static_cast<unsigned char>(text[0]));
  if (length <= text.size()) return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!isContinuation(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace zax
