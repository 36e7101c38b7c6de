/*
 * Checks half-to-even rounding, the two ways of turning a draw into a whole number, and the seeded
 * generator.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>

#include "support/ScriptedRandom.h"

namespace zax {
namespace {

TEST(Random, RoundingSendsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(0.5), 0);
  EXPECT_EQ(roundHalfEven(1.5), 2);
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(2.4999), 2);
  EXPECT_EQ(roundHalfEven(2.5001), 3);
}

TEST(Random, TheTwoDrawsCoverTheirRanges) {
  ScriptedRandom random{0.0, 0.24, 0.26, 0.99, 0.0, 0.99};
  EXPECT_EQ(drawRounded(random, 2), 0);
  EXPECT_EQ(drawRounded(random, 2), 0);  // 0.48
  EXPECT_EQ(drawRounded(random, 2), 1);  // 0.52
  EXPECT_EQ(drawRounded(random, 2), 2);  // 1.98
  EXPECT_EQ(drawWhole(random, 14), 0);
  // 0.99 x 14 = 13.86 is cut to 13, so 14 itself is not reached, whereas drawRounded(random, 2)
  // can return 2.
  EXPECT_EQ(drawWhole(random, 14), 13);
}

// k = 0 needs r x 4 to be at most 0.5, an eighth of the range, while k = 1 takes a quarter.
TEST(Random, RoundedDrawMakesTheEndsHalfAsLikely) {
  ClockRandom random(7);
  std::array<int, 5> counts{};
  for (int i = 0; i < 40000; ++i) ++counts[drawRounded(random, 4)];
  // Expected: 5000, 10000, 10000, 10000, 5000.
  EXPECT_NEAR(counts[0], 5000, 400);
  EXPECT_NEAR(counts[2], 10000, 500);
  EXPECT_NEAR(counts[4], 5000, 400);
}

TEST(Random, AFixedSeedRepeatsItsSequenceWhateverTheReseeds) {
  ClockRandom a(99), b(99);
  for (int i = 0; i < 5; ++i) {
    a.reseed();
    EXPECT_EQ(a.next(), b.next());
  }
}

}  // namespace
}  // namespace zax
