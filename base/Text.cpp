/*
 * Converts text between Windows-1252 and UTF-8, folds case, trims spaces and reads or writes whole
 * numbers. Case folding works on single bytes, so it needs Windows-1252 text; UTF-8 input has to
 * go through utf8ToCp1252 first. Both conversions return pure ASCII unchanged and share one table
 * for the bytes 0x80 to 0x9F, read forwards in one direction and searched in the other. No
 * function keeps state between calls.
 */
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "base/Utf8.h"

namespace zax {
namespace {

// Unicode code points of the Windows-1252 bytes 0x80..0x9F; 0 marks the five
// bytes the code page leaves undefined.
// clang-format off
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
// clang-format on

unsigned char byte(char c) { return static_cast<unsigned char>(c); }

// Three bytes are enough, since the largest code point passed in comes from the table and is
// U+2122. U+20AC, for example, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Below 0x80 and from 0xA0 to 0xFF the code point is the byte itself. Otherwise the position in
// the table gives the byte: U+20AC is at 0, so 0x80, and U+0178 at 31, so 0x9F.
char encodeCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

namespace {

// The upper case of each byte: a-z and the accented letters of the code page.
constexpr unsigned char upperOf(unsigned char b) {
  if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 32);
  // 0xF7 is the division sign, which has no upper case. 0xFF is left to the switch, as 32 less
  // would be 0xDF, the sharp s.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<unsigned char>(b - 32);
  switch (b) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return b;
  }
}

// Looked up for every character of every typed line and reply.
constexpr std::array<unsigned char, 256> kUpper = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned b = 0; b < table.size(); ++b) table[b] = upperOf(static_cast<unsigned char>(b));
  return table;
}();

// Gathers the bits of all bytes, so the top bit is set at the end if any byte had it. Empty text
// counts as ASCII.
bool isAscii(std::string_view text) {
  unsigned char any = 0;
  for (const char c : text) any |= byte(c);
  return any < 0x80;
}

}  // namespace

// Without byte() a character above 0x7F would be a negative index wherever char is signed.
char upperChar(char c) { return static_cast<char>(kUpper[byte(c)]); }

char lowerChar(char c) {
  const unsigned char b = byte(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // 0xD7 is the multiplication sign, and 0xDF, the sharp s, is already lower case.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
  }
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperChar(a[i]) != upperChar(b[i])) return false;
  }
  return true;
}

std::string toUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperChar(c);
  return out;
}

std::string toLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerChar(c);
  return out;
}

// The result points into the caller's text and is valid only as long as that is. Tabs and line
// ends are kept.
std::string_view trimView(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string trim(std::string_view text) { return std::string(trimView(text)); }

std::string upperTrim(std::string_view text) { return toUpper(trimView(text)); }

std::string cp1252ToUtf8(std::string_view text) {
  if (isAscii(text)) return std::string(text);  // the same bytes in both
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const unsigned char b = byte(c);
    if (b >= 0x80 && b <= 0x9F) {
      const char32_t cp = kHighControls[b - 0x80];
      // An undefined byte keeps its own number as code point: 0x81 becomes U+0081.
      appendUtf8(out, cp != 0 ? cp : static_cast<char32_t>(b));
    } else {
      appendUtf8(out, b);
    }
  }
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  if (isAscii(text)) return std::string(text);  // the same bytes in both
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    // A byte of no character, an overlong form, a surrogate or a code point
    // past U+10FFFF is one unknown character, like any character outside
    // the code page.
    const Utf8Character character = firstUtf8Character(text);
    out += character.valid ? encodeCodePoint(character.codePoint) : '?';
    // The length is 0 for a stray byte or a character cut short; stepping at least one byte keeps
    // the loop from standing still.
    text.remove_prefix(std::max<std::size_t>(character.length, 1));
  }
  return out;
}

// Steps exactly as utf8ToCp1252 does, so both count alike. With a count of 2, a two-byte character
// followed by a three-byte one gives a cut after 5 bytes.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t bytes = 0;
  for (std::size_t taken = 0; taken < count && bytes < text.size(); ++taken) {
    bytes += std::max<std::size_t>(firstUtf8Character(text.substr(bytes)).length, 1);
  }
  return text.substr(0, bytes);
}

long numberValue(std::string_view text) {
  text = trimView(text);
  // from_chars accepts a minus sign but neither a plus sign nor leading blanks, so both are
  // removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text without digits and a number too large for long both give 0. Characters after the digits
  // are ignored, so "12a" reads as 12.
  return result.ec == std::errc() ? value : 0;
}

std::string numberText(long value) { return std::to_string(value); }

}  // namespace zax
