// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#pragma once
// Environment variables set for one test and put back afterwards.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zax::test {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
      if (kept->second) {
        ::setenv(kept->first.c_str(), kept->second->c_str(), 1);
      } else {
        ::unsetenv(kept->first.c_str());
      }
    }
  }

  /// Sets `name` to `value`; nothing unsets it.
  void set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    kept_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

}  // namespace zax::test
