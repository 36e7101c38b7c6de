#pragma once
// The dictionary's words in a trie, without regard to case (for the letters
// A to Z), each with how it is said: every word a text begins with is found
// in one walk along the text, however many words there are. Each step of
// the walk is one look in a hash table, whatever the words, so a walk
// costs at most as many looks as the longest word has bytes.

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
      if (sayingOf_[node] != kNone) found(i + 1, sayings_[sayingOf_[node]]);
    }
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  static constexpr std::uint32_t kRoot = 0;

  // A node's children are found by (node, byte) in an open-addressed hash
  // table of edges: a node with all 256 bytes below it costs no more to
  // pass than one with a single child. No node is ever taken out; an erased
  // word loses its saying.
  struct Edge {
    std::uint32_t parent = kNone;  // kNone: an empty slot
    std::uint32_t child = kNone;
    char byte = 0;
  };

  std::uint32_t child(std::uint32_t node, char byte) const;
  std::uint32_t nodeOf(std::string_view word) const;
  std::size_t slotOf(std::uint32_t node, char byte) const;
  void addEdge(std::uint32_t parent, char byte, std::uint32_t child);

  std::vector<std::uint32_t> sayingOf_ = std::vector<std::uint32_t>(1, kNone);  // by node
  std::vector<std::string> sayings_;
  std::vector<Edge> edges_ = std::vector<Edge>(16);  // a power of two, at most half full
  std::size_t edgeCount_ = 0;
};

}  // namespace cliptalk
