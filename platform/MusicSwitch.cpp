// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "platform/MusicSwitch.h"

namespace zax {

void MusicSwitch::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (!on_) {
    player_.stopMusic();
    return;
  }
  passLoading();
}

void MusicSwitch::playMusic(const std::string& name) {
  if (on_) player_.playMusic(name);
}

void MusicSwitch::startLoading() {
  loadingAsked_ = true;
  passLoading();
}

// A user who silenced the music does not pay for the synthesizer's load
// until the music is turned on.
void MusicSwitch::passLoading() {
  if (!on_ || !loadingAsked_ || loadingPassed_) return;
  loadingPassed_ = true;
  player_.startLoading();
}

}  // namespace zax
