#pragma once
// Finding every line end of a block of bytes at once. The knowledge lookup
// reads whole files for every sentence; finding the line ends is most of its
// work, so it is done in one pass over the block rather than line by line.
// The wide path (64 bytes a step) engages on x86-64 processors with AVX2,
// for every file, small or large; others take the portable path, byte by
// byte. Both give the same offsets.

#include <cstddef>
#include <cstdint>

namespace zax {

/// Room `out` needs beyond one entry per byte: the fast path writes a few
/// entries past the last line end it reports.
inline constexpr std::size_t kLineEndsSlack = 8;

/// Writes the offsets of every '\n' in data[0, size) to `out`, in order, and
/// returns how many there are. `out` must hold size + kLineEndsSlack entries
/// and `size` must be below 4 GiB.
std::size_t findLineEnds(const char* data, std::size_t size, std::uint32_t* out);

/// The same, one byte at a time: used where the CPU has no wide compare.
std::size_t findLineEndsPortable(const char* data, std::size_t size, std::uint32_t* out);

}  // namespace zax
