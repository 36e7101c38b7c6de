#pragma once
// The keyword test of every rule, the sentence cut, and the reply notation's
// "nothing said" test.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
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

/// The first and the last pair of neighbouring characters of a keyword, as
/// IndexedText files them; both 0 for a keyword shorter than two.
struct KeywordPairs {
  std::uint16_t first = 0;
  std::uint16_t last = 0;
};

/// A text that many keywords are looked for in, such as the sentence every
/// rule tests: beside the text it keeps a bit for each pair of neighbouring
/// characters in it, and a bit for each character. A keyword whose first or
/// last pair is not there cannot occur, so most keywords are turned away
/// without a search; holds() answers exactly as findKeyword does.
class IndexedText {
 public:
  IndexedText() = default;
  IndexedText(std::string_view text) { assign(text); }  // NOLINT: a text stands for itself
  IndexedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT: read as the text it is
  std::size_t size() const { return text_.size(); }

  /// The pairs that holds() looks up for `keyword`; the rule tables work
  /// them out once, as they are made.
  static constexpr KeywordPairs pairsOf(std::string_view keyword) {
    if (keyword.size() < 2) return {};
    return {pairBit(keyword[0], keyword[1]),
            pairBit(keyword[keyword.size() - 2], keyword[keyword.size() - 1])};
  }

  /// findKeyword(text, keyword).
  bool holds(std::string_view keyword) const { return holds(keyword, pairsOf(keyword)); }
  /// The same, with the keyword's pairsOf() worked out before.
  bool holds(std::string_view keyword, KeywordPairs pairs) const {
    if (keyword.size() > text_.size()) return false;
    switch (keyword.size()) {
      case 0: return true;
      case 1: return hasBit(chars_, byte(keyword[0]));  // exact for one character
      default:
        return hasBit(pairs_, pairs.first) && hasBit(pairs_, pairs.last) &&
               findKeyword(text_, keyword);
    }
  }

 private:
  static constexpr unsigned kPairBits = 12;

  static constexpr unsigned byte(char c) { return static_cast<unsigned char>(c); }
  // Six bits of each character: all of an upper-case letter, a digit, a
  // blank or a mark. Other characters may share a bit, which only lets a
  // keyword through to the search.
  static constexpr std::uint16_t pairBit(char first, char second) {
    return static_cast<std::uint16_t>(((byte(first) & 0x3F) << 6) | (byte(second) & 0x3F));
  }
  template <std::size_t N>
  static bool hasBit(const std::array<std::uint64_t, N>& bits, unsigned bit) {
    return (bits[bit / 64] >> (bit % 64)) & 1;
  }
  template <std::size_t N>
  static void setBit(std::array<std::uint64_t, N>& bits, unsigned bit) {
    bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }

  void assign(std::string_view text) {
    text_.assign(text);
    pairs_.fill(0);
    chars_.fill(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
      setBit(chars_, byte(text[i]));
      if (i + 1 < text.size()) setBit(pairs_, pairBit(text[i], text[i + 1]));
    }
  }

  std::string text_;
  std::array<std::uint64_t, (1u << kPairBits) / 64> pairs_{};
  std::array<std::uint64_t, 256 / 64> chars_{};
};

/// findAll and findAny on an indexed text.
inline bool findAll(const IndexedText& text, std::initializer_list<std::string_view> keywords) {
  for (auto keyword : keywords) {
    if (!text.holds(keyword)) return false;
  }
  return true;
}
inline bool findAny(const IndexedText& text, std::initializer_list<std::string_view> keywords) {
  for (auto keyword : keywords) {
    if (text.holds(keyword)) return true;
  }
  return false;
}

/// Cuts a line into sentences: at the first ".", else the first "!", else
/// the first "?" of what is left; the mark stays on its sentence. Where
/// each mark next occurs is remembered, so cutting a whole line takes time
/// in proportion to its length.
class SentenceCutter {
 public:
  explicit SentenceCutter(std::string_view line)
      : line_(line), dot_(line.find('.')), bang_(line.find('!')), question_(line.find('?')) {}

  /// The next sentence, with its mark; the whole rest when no mark is left.
  std::string_view next() {
    std::size_t end = nextMark(dot_, '.');
    if (end == std::string_view::npos) end = nextMark(bang_, '!');
    if (end == std::string_view::npos) end = nextMark(question_, '?');
    const std::size_t length = end == std::string_view::npos ? line_.size() - at_ : end + 1 - at_;
    const std::string_view sentence = line_.substr(at_, length);
    at_ += length;
    return sentence;
  }
  /// What is left after the sentences cut so far.
  std::string_view rest() const { return line_.substr(at_); }

 private:
  /// The position of the next `mark` at or after the cut, searched for only
  /// once the remembered one has been cut off.
  std::size_t nextMark(std::size_t& remembered, char mark) const {
    if (remembered != std::string_view::npos && remembered < at_) {
      remembered = line_.find(mark, at_);
    }
    return remembered;
  }

  std::string_view line_;
  std::size_t at_ = 0;
  std::size_t dot_;
  std::size_t bang_;
  std::size_t question_;
};

/// A reply buffer that says nothing yet: "@", "" or "@ ".
inline bool isNothingSaid(std::string_view reply) {
  return reply.empty() || reply == "@" || reply == "@ ";
}

}  // namespace zax
