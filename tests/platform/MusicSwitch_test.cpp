// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers
#include "platform/MusicSwitch.h"

#include <gtest/gtest.h>

#include "support/RecordingMusic.h"

namespace zax {
namespace {

using test::RecordingMusic;

TEST(MusicSwitch, OffLetsNoPieceStartAndEndsThePieceThatPlays) {
  RecordingMusic player;
  MusicSwitch music(player);
  music.playMusic("zax2.mid");
  music.setOn(false);
  music.playMusic("ZAX1.MID");
  music.stopMusic();
  music.setOn(false);
  EXPECT_EQ(player.calls, (std::vector<std::string>{"play zax2.mid", "stop", "stop"}));
  music.setOn(true);
  music.playMusic("zax3.mid");
  EXPECT_EQ(player.calls.back(), "play zax3.mid");
}

TEST(MusicSwitch, ThePlayerLoadsOnlyOnceTheMusicIsOn) {
  struct Row {
    const char* name;
    bool onAtStart;
    bool loadsAtStart;
  };
  const Row rows[] = {{"on", true, true}, {"off", false, false}};
  for (const Row& row : rows) {
    RecordingMusic player;
    MusicSwitch music(player, row.onAtStart);
    EXPECT_FALSE(player.loadingStarted) << row.name;
    music.startLoading();
    EXPECT_EQ(player.loadingStarted, row.loadsAtStart) << row.name;
    music.setOn(true);
    EXPECT_TRUE(player.loadingStarted) << row.name;
  }
  // Turned on before the program asked for the load: the load still waits.
  RecordingMusic player;
  MusicSwitch music(player, false);
  music.setOn(true);
  EXPECT_FALSE(player.loadingStarted);
}

}  // namespace
}  // namespace zax
