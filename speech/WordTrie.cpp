#include "WordTrie.h"

namespace cliptalk {

std::uint32_t WordTrie::child(std::uint32_t node, char byte) const {
  for (std::uint32_t at = nodes_[node].firstChild; at != kNone; at = nodes_[at].nextSibling) {
    if (nodes_[at].byte == byte) return at;
  }
  return kNone;
}

std::uint32_t WordTrie::nodeOf(std::string_view word) const {
  std::uint32_t node = kRoot;
  for (std::size_t i = 0; i < word.size() && node != kNone; ++i)
    node = child(node, lowerAscii(word[i]));
  return node;
}

void WordTrie::insert(std::string_view word, std::string saying) {
  std::uint32_t node = kRoot;
  for (const char c : word) {
    const char byte = lowerAscii(c);
    std::uint32_t next = child(node, byte);
    if (next == kNone) {
      next = static_cast<std::uint32_t>(nodes_.size());
      Node fresh;
      fresh.byte = byte;
      fresh.nextSibling = nodes_[node].firstChild;
      nodes_.push_back(fresh);
      nodes_[node].firstChild = next;
    }
    node = next;
  }
  if (nodes_[node].saying == kNone) {
    nodes_[node].saying = static_cast<std::uint32_t>(sayings_.size());
    sayings_.push_back(std::move(saying));
  } else {
    sayings_[nodes_[node].saying] = std::move(saying);
  }
}

void WordTrie::erase(std::string_view word) {
  const std::uint32_t node = nodeOf(word);
  if (node == kNone || nodes_[node].saying == kNone) return;
  // The slot stays behind, empty: the editor erases a word now and then.
  sayings_[nodes_[node].saying] = std::string();
  nodes_[node].saying = kNone;
}

}  // namespace cliptalk
