#pragma once
// The dictionary's words in a trie, without regard to case (for the letters
// A to Z), each with how it is said: every word a text begins with is found
// in one walk along the text, however many words there are.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cliptalk {

/// A to Z made lower case; every other byte as it is.
inline char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

class WordTrie {
 public:
  /// Puts `word` in, said as `saying`, in place of the word in any case.
  void insert(std::string_view word, std::string saying);

  /// Takes `word` (in any case) out; nothing when it is not there.
  void erase(std::string_view word);

  /// Calls `found(length, saying)` for each word that `text` begins with,
  /// the shortest first.
  template <typename Found>
  void forEachPrefix(std::string_view text, Found&& found) const {
    std::uint32_t node = kRoot;
    for (std::size_t i = 0; i < text.size(); ++i) {
      node = child(node, lowerAscii(text[i]));
      if (node == kNone) return;
      if (nodes_[node].saying != kNone) found(i + 1, sayings_[nodes_[node].saying]);
    }
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  static constexpr std::uint32_t kRoot = 0;

  // The children of a node are a list: its first child, then each child's
  // next sibling. No node is ever taken out; an erased word loses its saying.
  struct Node {
    std::uint32_t firstChild = kNone;
    std::uint32_t nextSibling = kNone;
    std::uint32_t saying = kNone;  // index in sayings_, kNone when no word ends here
    char byte = 0;
  };

  std::uint32_t child(std::uint32_t node, char byte) const;
  std::uint32_t nodeOf(std::string_view word) const;

  std::vector<Node> nodes_ = std::vector<Node>(1);  // the root
  std::vector<std::string> sayings_;
};

}  // namespace cliptalk
