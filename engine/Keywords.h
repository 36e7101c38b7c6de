#pragma once
// The keyword test of every rule, the sentence cut, and the reply notation's
// "nothing said" test.

#include <cstddef>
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
