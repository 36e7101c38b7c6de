#include "platform/FluidSynthMusic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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

// The music the player writes to `file` in real time, for the tests below.
MusicSetup fileOutput(const TempFolder& folder, const std::filesystem::path& file) {
  MusicSetup setup;
  setup.folders.working = folder.path();
  setup.audioDriver = "file";
  setup.outputFile = file;
  return setup;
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
  std::filesystem::path output = folder / "heard.wav";
};

TEST_F(FluidSynthMusicTest, EachPlayStartsItsPieceFromTheBeginningOnce) {
  writeBlip(folder, "BLIP.MID");
  {
    FluidSynthMusic music(fileOutput(folder, output));
    music.playMusic("blip.mid");  // found without regard to case
    waitForSound(output, 2.0);
    music.playMusic("Blip.Mid");  // long over: it sounds again from its start
    waitForSound(output, 3.5);
  }
  const auto sound = test::readWav(output);
  ASSERT_TRUE(sound.valid);
  // The output starts with the first play; the blip has died away a second
  // after it was struck.
  EXPECT_GT(sound.rmsDecibels(0, 0.5), kSounding) << "the first play";
  EXPECT_LT(sound.rmsDecibels(1.3, 1.9), kSilent) << "it played once, without repeat";
  EXPECT_GT(sound.rmsDecibels(2.0, 2.8), kSounding) << "the second play";
  EXPECT_LT(sound.rmsDecibels(sound.seconds() - 0.3), kSilent) << "and once only";
}

TEST_F(FluidSynthMusicTest, StopEndsThePieceAndItsRingingNotes) {
  const music::Piece longNote{"LONG.MID", 60, {{"Organ", 0, 19, 127, 64, 0, 127, 100, "C4+G4/w"}}};
  folder.write("LONG.MID", music::standardMidiFile(longNote));
  {
    FluidSynthMusic music(fileOutput(folder, output));
    music.playMusic("LONG.MID");
    waitForSound(output, 1.0);
    music.stopMusic();
    music.waitUntilIdle();
    waitForSound(output, 1.8);
  }
  const auto sound = test::readWav(output);
  ASSERT_TRUE(sound.valid);
  EXPECT_GT(sound.rmsDecibels(0.4, 0.9), kSounding);
  EXPECT_LT(sound.rmsDecibels(sound.seconds() - 0.4), kSilent);
}

TEST_F(FluidSynthMusicTest, WhatCannotPlayStaysSilentWithoutAMessage) {
  writeBlip(folder, "BLIP.MID");
  folder.write("NOTMIDI.MID", "plain text");
  struct Row {
    const char* name;
    const char* piece;
    const char* soundFont;
    const char* driver;
  };
  const Row rows[] = {
      {"missing file", "NOSUCH.MID", "", "file"},
      {"not a MIDI file", "NOTMIDI.MID", "", "file"},
      {"missing soundfont", "BLIP.MID", "/nonexistent/none.sf2", "file"},
      {"unknown sound output", "BLIP.MID", "", "no-such-driver"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(output);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    {
      auto setup = fileOutput(folder, output);
      setup.soundFont = row.soundFont;
      setup.audioDriver = row.driver;
      FluidSynthMusic music(std::move(setup));
      music.playMusic(row.piece);
      music.waitUntilIdle();
      std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const auto sound = test::readWav(output);
    if (sound.valid) {
      EXPECT_LT(sound.rmsDecibels(), kSilent);
    }
  }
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
