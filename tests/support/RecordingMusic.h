#pragma once
// Music that only writes down what it was asked, for the windows' tests.

#include <string>
#include <vector>

#include "platform/Music.h"

namespace zax::test {

class RecordingMusic final : public Music {
 public:
  void playMusic(const std::string& name) override { calls.push_back("play " + name); }
  void stopMusic() override { calls.push_back("stop"); }
  void startLoading() override { loadingStarted = true; }

  /// Each call in order: "play NAME" or "stop".
  std::vector<std::string> calls;
  /// Whether the player was let load.
  bool loadingStarted = false;
};

}  // namespace zax::test
