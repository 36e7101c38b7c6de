#pragma once
// A clock that stands still.

#include "engine/Clock.h"

namespace zax {

/// Always reads the time it was set to.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalTime time = {}) : time(time) {}
  LocalTime now() const override { return time; }
  LocalTime time;
};

}  // namespace zax
