#pragma once
// Text helpers for the engine's strings: Windows-1252 bytes, upper case.

#include <string>
#include <string_view>

namespace zax {

/// Upper case of one Windows-1252 character (a-z and the accented letters).
char upperChar(char c);
/// Lower case of one Windows-1252 character; the inverse of upperChar.
char lowerChar(char c);
/// Whether the texts are equal without regard to case (Windows-1252).
bool equalsNoCase(std::string_view a, std::string_view b);
/// The whole text in upper case (Windows-1252).
std::string toUpper(std::string_view text);
/// The whole text in lower case (Windows-1252).
std::string toLower(std::string_view text);
/// The text without blanks (spaces only) at both ends.
std::string_view trimView(std::string_view text);
/// The text without blanks (spaces only) at both ends.
std::string trim(std::string_view text);
/// Upper-cased and trimmed: how every typed line and answer is taken in.
std::string upperTrim(std::string_view text);

/// Windows-1252 bytes as UTF-8.
std::string cp1252ToUtf8(std::string_view text);
/// UTF-8 as Windows-1252 bytes; characters outside the code page become "?".
/// An invalid byte, an overlong form, a surrogate and a code point past
/// U+10FFFF each become one "?" too.
std::string utf8ToCp1252(std::string_view text);
/// The start of the UTF-8 `text` that utf8ToCp1252 makes at most `count`
/// characters of (all of a shorter text), cut between two characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// Decimal value of a counter text, read like a number box would: leading
/// blanks skipped, an optional sign, then digits; anything else reads as 0.
long numberValue(std::string_view text);
/// Decimal text of a whole number.
std::string numberText(long value);

}  // namespace zax
