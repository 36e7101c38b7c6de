// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// The steady clock a window reads for how long things take (a voice to
// start, a word to come), and which its tests drive themselves.

#include <chrono>

namespace zax {

class SteadyClock {
 public:
  using Time = std::chrono::steady_clock::time_point;
  virtual ~SteadyClock() = default;
  virtual Time now() const = 0;
};

/// The system's steady clock.
class SystemSteadyClock final : public SteadyClock {
 public:
  Time now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace zax
