#pragma once
// The keyword test of every rule, the sentence cut, and the reply notation's
// "nothing said" test.

#include <cstddef>
#include <optional>
#include <string_view>

namespace zax {

/// Whether keyword occurs anywhere in text: a plain, case-sensitive substring
/// search with no word boundaries ("NO" is found in "KNOW"). An empty keyword
/// is always found; one longer than the text never.
inline bool findKeyword(std::string_view text, std::string_view keyword) {
  return text.find(keyword) != std::string_view::npos;
}

/// Whether every keyword is found (a chain "A" + "B" + ...).
inline bool findAll(std::string_view text, std::initializer_list<std::string_view> keywords) {
  for (auto keyword : keywords) {
    if (!findKeyword(text, keyword)) return false;
  }
  return true;
}

/// Whether any keyword is found.
inline bool findAny(std::string_view text, std::initializer_list<std::string_view> keywords) {
  for (auto keyword : keywords) {
    if (findKeyword(text, keyword)) return true;
  }
  return false;
}

/// 0-based position of the first occurrence of mark in text, if any.
inline std::optional<std::size_t> findSentenceEnd(std::string_view text, char mark) {
  const auto position = text.find(mark);
  if (position == std::string_view::npos) return std::nullopt;
  return position;
}

/// A reply buffer that says nothing yet: "@", "" or "@ ".
inline bool isNothingSaid(std::string_view reply) {
  return reply.empty() || reply == "@" || reply == "@ ";
}

}  // namespace zax
