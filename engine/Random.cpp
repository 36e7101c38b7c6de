/*
 * Supplies uniform draws from a generator seeded by the clock or by a given number, and turns them
 * into whole numbers.
 */
#include "engine/Random.h"

#include <chrono>
#include <cmath>

namespace zax {

long roundHalfEven(double x) {
  const double floor = std::floor(x);
  const double fraction = x - floor;
  long whole = static_cast<long>(floor);
  if (fraction > 0.5) return whole + 1;
  if (fraction < 0.5) return whole;
  return whole % 2 == 0 ? whole : whole + 1;
}

int drawRounded(Random& random, int n) {
  return static_cast<int>(roundHalfEven(random.next() * n));
}

int drawWhole(Random& random, int n) {
  const int k = static_cast<int>(random.next() * n);
  // Caps the result at n - 1 should the product reach n, so it can serve as an index.
  return k < n ? k : n - 1;
}

ClockRandom::ClockRandom() { reseed(); }

ClockRandom::ClockRandom(std::uint64_t fixedSeed) : fixed_(true), engine_(fixedSeed) {}

void ClockRandom::reseed() {
  // The pipeline reseeds on every press; without this return a fixed seed would be lost.
  if (fixed_) return;
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(ticks));
}

double ClockRandom::next() { return std::generate_canonical<double, 53>(engine_); }

}  // namespace zax
