#include "base/LineEnds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zax {
namespace {

std::vector<std::uint32_t> naiveLineEnds(const std::string& bytes) {
  std::vector<std::uint32_t> ends;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') ends.push_back(static_cast<std::uint32_t>(i));
  }
  return ends;
}

std::vector<std::uint32_t> found(decltype(&findLineEnds) find, const std::string& bytes) {
  std::vector<std::uint32_t> out(bytes.size() + kLineEndsSlack);
  out.resize(find(bytes.data(), bytes.size(), out.data()));
  return out;
}

// Blocks of every density: no line end, a few, and blocks full of them
// (more than four in 64 bytes takes the slow way), at every length around
// the 64-byte steps.
TEST(LineEnds, FindsEveryLineEndInOrder) {
  std::mt19937 random(7);
  for (const int perMille : {0, 10, 40, 300, 1000}) {
    for (std::size_t size = 0; size < 300; ++size) {
      std::string bytes(size, ' ');
      for (char& c : bytes) {
        c = static_cast<char>(random());
        if (c == '\n') c = 'x';
        if (static_cast<int>(random() % 1000) < perMille) c = '\n';
      }
      const auto expected = naiveLineEnds(bytes);
      ASSERT_EQ(found(findLineEnds, bytes), expected) << size << " " << perMille;
      ASSERT_EQ(found(findLineEndsPortable, bytes), expected) << size << " " << perMille;
    }
  }
}

}  // namespace
}  // namespace zax
