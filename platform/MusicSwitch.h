// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#pragma once
// The user's switch over all the program's music. Every window asks the
// switch for its pieces; while the switch is off no piece starts, and
// turning it off ends the piece that plays.

#include <string>

#include "platform/Music.h"

namespace zax {

class MusicSwitch final : public Music {
 public:
  /// Music of `player` while `on`; `player` outlives the switch.
  explicit MusicSwitch(Music& player, bool on = true) : player_(player), on_(on) {}

  /// Whether pieces are played.
  bool on() const { return on_; }
  /// Turns the music on or off; off ends the piece that plays at once.
  void setOn(bool on);

  /// Starts `name` while the switch is on; nothing starts while it is off.
  void playMusic(const std::string& name) override;
  void stopMusic() override { player_.stopMusic(); }
  /// The player loads once the music is first wanted: at once while the
  /// switch is on, else when it is turned on.
  void startLoading() override;

 private:
  /// Lets the player load when it was asked to and the music is on.
  void passLoading();

  Music& player_;
  bool on_;
  bool loadingAsked_ = false;
  bool loadingPassed_ = false;
};

}  // namespace zax
