#pragma once
// Background music: the program's MIDI files, played one at a time.

#include <string>

namespace zax {

class Music {
 public:
  virtual ~Music() = default;
  /// Starts the music file `name` (for example "ZAX1.MID") in place of any
  /// music playing; never fails visibly.
  virtual void playMusic(const std::string& name) = 0;
  /// Ends all music.
  virtual void stopMusic() = 0;
  /// The program's first window is on screen: a player that held back its
  /// loading until then begins it now.
  virtual void startLoading() {}
};

/// Music for a machine without a player: nothing sounds.
class SilentMusic final : public Music {
 public:
  void playMusic(const std::string&) override {}
  void stopMusic() override {}
};

}  // namespace zax
