#pragma once
// Random numbers played back from a script.

#include <deque>
#include <initializer_list>

#include "engine/Random.h"

namespace zax {

/// Plays back the given numbers; after the last one it repeats the last
/// (0 when none was given).
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
  void push(double value) { values_.push_back(value); }
  void reseed() override { ++reseeds; }
  double next() override {
    if (!values_.empty()) {
      last_ = values_.front();
      values_.pop_front();
    }
    return last_;
  }
  int reseeds = 0;

 private:
  std::deque<double> values_;
  double last_ = 0.0;
};

}  // namespace zax
