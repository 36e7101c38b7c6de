#include "WordTrie.h"

namespace cliptalk {

// Fibonacci hashing of the pair: the product's high bits, as many as the
// table's size needs.
std::size_t WordTrie::slotOf(std::uint32_t node, char byte) const {
  const std::uint64_t key = (std::uint64_t{node} << 8) | static_cast<unsigned char>(byte);
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (edges_.size() - 1);
}

std::uint32_t WordTrie::child(std::uint32_t node, char byte) const {
  for (std::size_t slot = slotOf(node, byte);; slot = (slot + 1) & (edges_.size() - 1)) {
    const Edge& edge = edges_[slot];
    if (edge.parent == kNone) return kNone;
    if (edge.parent == node && edge.byte == byte) return edge.child;
  }
}

void WordTrie::addEdge(std::uint32_t parent, char byte, std::uint32_t child) {
  if (2 * (edgeCount_ + 1) > edges_.size()) {
    std::vector<Edge> old(2 * edges_.size());
    old.swap(edges_);
    edgeCount_ = 0;
    for (const Edge& edge : old) {
      if (edge.parent != kNone) addEdge(edge.parent, edge.byte, edge.child);
    }
  }
  std::size_t slot = slotOf(parent, byte);
  while (edges_[slot].parent != kNone) slot = (slot + 1) & (edges_.size() - 1);
  edges_[slot] = Edge{parent, child, byte};
  ++edgeCount_;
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
      next = static_cast<std::uint32_t>(sayingOf_.size());
      sayingOf_.push_back(kNone);
      addEdge(node, byte, next);
    }
    node = next;
  }
  if (sayingOf_[node] == kNone) {
    sayingOf_[node] = static_cast<std::uint32_t>(sayings_.size());
    sayings_.push_back(std::move(saying));
  } else {
    sayings_[sayingOf_[node]] = std::move(saying);
  }
}

void WordTrie::erase(std::string_view word) {
  const std::uint32_t node = nodeOf(word);
  if (node == kNone || sayingOf_[node] == kNone) return;
  // The slot stays behind, empty: the editor erases a word now and then.
  sayings_[sayingOf_[node]] = std::string();
  sayingOf_[node] = kNone;
}

}  // namespace cliptalk
