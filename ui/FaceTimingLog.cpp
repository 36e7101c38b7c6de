#include "ui/FaceTimingLog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zax {

FaceTimingLog::FaceTimingLog() : on_(std::getenv("OMNIZAX_FACE_TIMING") != nullptr) {}

void FaceTimingLog::faceShown(bool talking) {
  if (!on_ || talking == talking_) return;
  talking_ = talking;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "face-timing %s %lld\n", talking ? "talking" : "resting",
               static_cast<long long>(std::chrono::nanoseconds(now).count()));
  std::fflush(stderr);
}

}  // namespace zax
