#pragma once
// Started programs run on their own: a test waits a while for what they
// leave behind.

#include <chrono>
#include <filesystem>
#include <thread>

namespace zax::test {

/// Whether `file` exists within 10 seconds.
inline bool appears(const std::filesystem::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::filesystem::exists(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace zax::test
