#pragma once
// The random numbers the rules draw, and the two ways the rules turn them
// into whole numbers.

#include <cstdint>
#include <random>

namespace zax {

/// Source of uniform numbers r with 0 <= r < 1.
class Random {
 public:
  virtual ~Random() = default;
  /// Reseeds from the clock (a no-op where the sequence is fixed).
  virtual void reseed() = 0;
  /// The next number r, 0 <= r < 1.
  virtual double next() = 0;
};

/// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
long roundHalfEven(double x);
/// round(r x n), halves to even: 0..n, with 0 and n half as likely.
int drawRounded(Random& random, int n);
/// int(r x n): 0..n-1, evenly.
int drawWhole(Random& random, int n);

/// The program's generator: reseeded from the clock, or with a fixed seed
/// (--seed) that makes every run repeat; reseed() is then a no-op.
class ClockRandom final : public Random {
 public:
  ClockRandom();
  explicit ClockRandom(std::uint64_t fixedSeed);
  void reseed() override;
  double next() override;

 private:
  bool fixed_ = false;
  std::mt19937_64 engine_;
};

}  // namespace zax
