#include "base/LineEnds.h"

#include <bit>

// On x86-64 the line ends are found 64 bytes at a time with the AVX2 compare
// and the bit-count instructions, chosen at run time when the CPU has them.
// These are compiler intrinsics, not a library; every other CPU takes the
// portable loop.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZAX_WIDE_LINE_ENDS 1
#endif

namespace zax {
namespace {

using FindLineEnds = std::size_t (*)(const char*, std::size_t, std::uint32_t*);

// The line ends in data[from, size), as offsets from `data`.
std::size_t findLineEndsFrom(const char* data, std::size_t from, std::size_t size,
                             std::uint32_t* out) {
  std::size_t count = 0;
  for (std::size_t i = from; i < size; ++i) {
    out[count] = static_cast<std::uint32_t>(i);
    count += data[i] == '\n';  // no branch: most bytes are not line ends
  }
  return count;
}

#ifdef ZAX_WIDE_LINE_ENDS
__attribute__((target("avx2,bmi,popcnt"))) std::size_t findLineEndsWide(const char* data,
                                                                        std::size_t size,
                                                                        std::uint32_t* out) {
  const __m256i newline = _mm256_set1_epi8('\n');
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + 64 <= size; i += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 32));
    std::uint64_t bits =
        std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, newline)))) |
        std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, newline)))) << 32;
    // Lines are seldom shorter than 16 bytes, so four entries are written
    // without a test (extras are overwritten or lie past the count) and
    // only a crowded block takes the loop.
    const auto base = static_cast<std::uint32_t>(i);
    const int found = std::popcount(bits);
    std::uint32_t* at = out + count;
    for (int k = 0; k < 4; ++k) {
      at[k] = base + static_cast<std::uint32_t>(std::countr_zero(bits));
      bits &= bits - 1;
    }
    for (int k = 4; k < found; ++k) {
      at[k] = base + static_cast<std::uint32_t>(std::countr_zero(bits));
      bits &= bits - 1;
    }
    count += static_cast<std::size_t>(found);
  }
  return count + findLineEndsFrom(data, i, size, out + count);
}
#endif

FindLineEnds chooseFindLineEnds() {
#ifdef ZAX_WIDE_LINE_ENDS
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
      __builtin_cpu_supports("popcnt")) {
    return findLineEndsWide;
  }
#endif
  return findLineEndsPortable;
}

}  // namespace

std::size_t findLineEndsPortable(const char* data, std::size_t size, std::uint32_t* out) {
  return findLineEndsFrom(data, 0, size, out);
}

std::size_t findLineEnds(const char* data, std::size_t size, std::uint32_t* out) {
  static const FindLineEnds find = chooseFindLineEnds();
  return find(data, size, out);
}

}  // namespace zax
