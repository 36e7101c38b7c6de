#include "platform/FluidSynthMusic.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "StandardMidiFile.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

namespace zax {
namespace {

using namespace std::chrono_literals;
using test::TempFolder;

// Loudness, in decibels below full scale, of music playing and of silence
// (the reverb's last whisper included).
constexpr double kSounding = -30;
constexpr double kSilent = -50;

// A quarter-second chord: short enough to hear where it starts and ends.
void writeBlip(const TempFolder& folder, const std::string& name) {
  const music::Piece blip{name, 240, {{"Piano", 0, 0, 127, 64, 0, 127, 100, "C4+E4+G4/q"}}};
  folder.write(name, music::standardMidiFile(blip));
}

// The music the player writes to files in `folder`, one for each piece, in
// real time, for the tests below.
MusicSetup fileOutput(const TempFolder& folder) {
  MusicSetup setup;
  setup.folders.working = folder.path();
  setup.audioDriver = "file";
  setup.outputFolder = folder.path();
  return setup;
}

// The file of the `n`th piece played.
std::filesystem::path pieceFile(const TempFolder& folder, int n) {
  return folder / ("piece-" + std::to_string(n) + ".wav");
}

// Waits until the player has written `seconds` of sound to `file`: the
// output's own clock, which a busy machine cannot put out of step.
void waitForSound(const std::filesystem::path& file, double seconds) {
  constexpr double kBytesPerSecond = 44100 * 2 * 2;  // stereo 16-bit samples at 44.1 kHz
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  auto written = [&] {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0.0 : static_cast<double>(bytes);
  };
  while (std::chrono::steady_clock::now() < deadline && written() < seconds * kBytesPerSecond) {
    std::this_thread::sleep_for(10ms);
  }
}

class FluidSynthMusicTest : public testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(FluidSynthMusicTest, EachPlayStartsItsPieceFromTheBeginningOnce) {
  writeBlip(folder, "BLIP.MID");
  {
    FluidSynthMusic music(fileOutput(folder));
    music.playMusic("blip.mid");  // found without regard to case
    waitForSound(pieceFile(folder, 1), 2.0);
    music.playMusic("Blip.Mid");  // long over: it sounds again from its start
    waitForSound(pieceFile(folder, 2), 2.0);
  }
  for (int play : {1, 2}) {
    SCOPED_TRACE(play);
    const auto sound = test::readWav(pieceFile(folder, play));
    ASSERT_TRUE(sound.valid);
    // The blip sounds at once and has died away a second after it was struck.
    EXPECT_GT(sound.rmsDecibels(0, 0.5), kSounding);
    EXPECT_LT(sound.rmsDecibels(1.3, 1.9), kSilent) << "it played once, without repeat";
  }
  EXPECT_FALSE(std::filesystem::exists(pieceFile(folder, 3)));
}

// A stop ends the piece, and so does a piece that cannot play: the music
// before it is silent either way.
TEST_F(FluidSynthMusicTest, StopEndsThePieceAndItsRingingNotes) {
  const music::Piece longNote{"LONG.MID", 60, {{"Organ", 0, 19, 127, 64, 0, 127, 100, "C4+G4/w"}}};
  folder.write("LONG.MID", music::standardMidiFile(longNote));
  writeBlip(folder, "BLIP.MID");
  struct Row {
    const char* name;
    std::function<void(FluidSynthMusic&)> end;
  };
  const Row rows[] = {
      {"stop", [](FluidSynthMusic& music) { music.stopMusic(); }},
      {"a missing piece", [](FluidSynthMusic& music) { music.playMusic("NOSUCH.MID"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().extension() == ".wav") std::filesystem::remove(entry.path());
    }
    std::uintmax_t endedAt = 0;
    std::uintmax_t aMomentLater = 0;
    {
      FluidSynthMusic music(fileOutput(folder));
      music.playMusic("LONG.MID");
      waitForSound(pieceFile(folder, 1), 1.0);
      row.end(music);
      music.waitUntilIdle();
      endedAt = std::filesystem::file_size(pieceFile(folder, 1));
      std::this_thread::sleep_for(400ms);
      aMomentLater = std::filesystem::file_size(pieceFile(folder, 1));
      // What rang when the music stopped must not sound again with the next piece.
      music.playMusic("BLIP.MID");
      waitForSound(pieceFile(folder, 2), 2.0);
    }
    EXPECT_EQ(aMomentLater, endedAt) << "the organ played on";
    const auto stopped = test::readWav(pieceFile(folder, 1));
    ASSERT_TRUE(stopped.valid);
    EXPECT_GT(stopped.rmsDecibels(0.4, 0.9), kSounding);
    const auto next = test::readWav(pieceFile(folder, 2));
    ASSERT_TRUE(next.valid);
    EXPECT_LT(next.rmsDecibels(1.3, 1.9), kSilent) << "the organ rang on into the next piece";
  }
}

// Every change of piece while the output runs: the output's thread must
// never meet a piece that is being deleted (it crashed once in a few
// thousand changes when it could).
TEST_F(FluidSynthMusicTest, ThousandsOfChangesWhileTheMusicPlays) {
  writeBlip(folder, "BLIP.MID");
  int plays = 0;
  {
    FluidSynthMusic music(fileOutput(folder));
    for (int change = 0; change < 4000; ++change) {
      if (change % 3 == 2) {
        music.stopMusic();
      } else {
        music.playMusic("BLIP.MID");
        ++plays;
      }
      music.waitUntilIdle();
    }
    music.playMusic("BLIP.MID");
    waitForSound(pieceFile(folder, ++plays), 0.5);
  }
  const auto last = test::readWav(pieceFile(folder, plays));
  ASSERT_TRUE(last.valid);
  EXPECT_GT(last.rmsDecibels(0, 0.5), kSounding) << "the last piece is still heard";
}

// The desktop program holds the loading back until its first window is on
// screen: nothing is loaded before, and the piece asked for meanwhile plays
// once the synthesizer is there.
TEST_F(FluidSynthMusicTest, AHeldPlayerLoadsOnlyWhenLetAndThenPlaysWhatWasAsked) {
  writeBlip(folder, "BLIP.MID");
  std::atomic<bool> loading{false};
  {
    auto setup = fileOutput(folder);
    setup.holdLoading = true;
    setup.beforeLoading = [&loading] { loading = true; };
    FluidSynthMusic music(std::move(setup));
    music.playMusic("BLIP.MID");
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(loading) << "the player loaded before it was let";
    EXPECT_FALSE(std::filesystem::exists(pieceFile(folder, 1)));
    music.startLoading();
    waitForSound(pieceFile(folder, 1), 0.5);
    EXPECT_TRUE(loading);
  }
  const auto sound = test::readWav(pieceFile(folder, 1));
  ASSERT_TRUE(sound.valid);
  EXPECT_GT(sound.rmsDecibels(0, 0.5), kSounding);
}

TEST_F(FluidSynthMusicTest, WhatCannotPlayStaysSilentWithoutAMessage) {
  writeBlip(folder, "BLIP.MID");
  folder.write("NOTMIDI.MID", "plain text");
  // A header of format 0x0601, then a chunk "MTru" whose length leads its
  // reader back to it: FluidSynth read it for ever, at full load.
  std::string spinning =
      std::string("MThd\0\0\0\x06\x06\x01\0\x01\0\x60", 14) + "MTru\xFF\xFF\xFF\xFC";
  spinning.resize(182, '\0');
  folder.write("SPIN.MID", spinning);
  struct Row {
    const char* name;
    const char* piece;
    const char* soundFont;
    const char* driver;
  };
  const Row rows[] = {
      {"missing file", "NOSUCH.MID", "", "file"},
      {"not a MIDI file", "NOTMIDI.MID", "", "file"},
      {"a file its reader would never finish", "SPIN.MID", "", "file"},
      {"missing soundfont", "BLIP.MID", "/nonexistent/none.sf2", "file"},
      {"unknown sound output", "BLIP.MID", "", "no-such-driver"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    {
      auto setup = fileOutput(folder);
      setup.soundFont = row.soundFont;
      setup.audioDriver = row.driver;
      FluidSynthMusic music(std::move(setup));
      music.playMusic(row.piece);
      music.waitUntilIdle();
      std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(pieceFile(folder, 1))) << "an output was opened";
  }
}

// The player holds a music file whole: a 1.5 GB file with a MIDI header
// once took the program past a gigabyte. One larger than any piece stays
// silent; one of just the limit's size plays.
TEST_F(FluidSynthMusicTest, AFileLargerThanTheLimitStaysSilent) {
  writeBlip(folder, "BLIP.MID");
  const std::string blip = folder.read("BLIP.MID");
  // A MIDI file's reader passes over what follows its tracks.
  folder.write("FULL.MID", blip + std::string(kMusicFileLimit - blip.size(), '\0'));
  folder.write("HUGE.MID", blip + std::string(kMusicFileLimit - blip.size() + 1, '\0'));
  {
    FluidSynthMusic music(fileOutput(folder));
    music.playMusic("HUGE.MID");
    music.waitUntilIdle();
    EXPECT_FALSE(std::filesystem::exists(pieceFile(folder, 1))) << "the huge file played";
    music.playMusic("FULL.MID");
    waitForSound(pieceFile(folder, 1), 0.5);
  }
  const auto sound = test::readWav(pieceFile(folder, 1));
  ASSERT_TRUE(sound.valid);
  EXPECT_GT(sound.rmsDecibels(0, 0.5), kSounding);
}

// The synthesizer renders for as long as a piece's output is open, silence
// too: the output closes once the piece's notes have rung out, and a piece
// that would play on and on is ended after the longest a piece may take.
// (Wall time bounds the waits from below only: a busy machine can stretch
// them, never shorten them.)
TEST_F(FluidSynthMusicTest, APieceThatIsOverClosesItsOutput) {
  writeBlip(folder, "BLIP.MID");
  // Twelve seconds of organ, and its own ring-out after them.
  const music::Piece longNotes{
      "LONG.MID", 60, {{"Organ", 0, 19, 127, 64, 0, 127, 100, "C4+G4/w C4+G4/w C4+G4/w"}}};
  folder.write("LONG.MID", music::standardMidiFile(longNotes));
  {
    FluidSynthMusic music(fileOutput(folder));
    // The second time, the end of the first does not count toward its own.
    for (int play = 1; play <= 2; ++play) {
      const auto started = std::chrono::steady_clock::now();
      music.playMusic("BLIP.MID");
      ASSERT_TRUE(music.waitUntilSilent(20s)) << "the blip's output stayed open, play " << play;
      EXPECT_GE(std::chrono::steady_clock::now() - started, kMusicRingOut)
          << "its notes were cut, play " << play;
    }
  }
  auto setup = fileOutput(folder);
  setup.longestPiece = 2s;
  FluidSynthMusic music(std::move(setup));
  const auto started = std::chrono::steady_clock::now();
  music.playMusic("LONG.MID");
  ASSERT_TRUE(music.waitUntilSilent(9s)) << "the organ played on past the longest a piece takes";
  EXPECT_GE(std::chrono::steady_clock::now() - started, 2s) << "it was ended before its time";
}

// A desktop without a sound server or card: the calls return while the
// synthesizer is still being made, and nothing is printed.
TEST_F(FluidSynthMusicTest, AMachineWithoutSoundNeitherWaitsNorTalks) {
  writeBlip(folder, "BLIP.MID");
  const std::string runtime = (folder / "runtime").string();
  std::filesystem::create_directory(runtime);
  const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
  const std::string keptRuntime = oldRuntime ? oldRuntime : "";
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  unsetenv("PULSE_SERVER");
  std::promise<void> loadingMayGoOn;
  auto held = loadingMayGoOn.get_future().share();
  testing::internal::CaptureStderr();
  {
    MusicSetup setup;
    setup.folders.working = folder.path();
    setup.beforeLoading = [held] { held.wait(); };
    FluidSynthMusic music(std::move(setup));
    auto calls = std::async(std::launch::async, [&music] {
      music.playMusic("BLIP.MID");
      music.stopMusic();
      music.playMusic("BLIP.MID");
    });
    EXPECT_EQ(calls.wait_for(5s), std::future_status::ready) << "a call waited for the loading";
    loadingMayGoOn.set_value();
    music.waitUntilIdle();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  if (oldRuntime) {
    setenv("XDG_RUNTIME_DIR", keptRuntime.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace
}  // namespace zax
