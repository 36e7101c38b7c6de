#pragma once
// Music played inside the program by FluidSynth with a General MIDI
// soundfont. The synthesizer is made and the soundfont loaded on a thread
// of the player's own, so no caller ever waits for them; every call only
// leaves word for that thread and returns. The synthesizer and its
// soundfont stay loaded for the player's life; each piece gets a sound
// output of its own, opened when it starts and closed when it ends.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/DataFiles.h"
#include "platform/Music.h"

namespace zax {

/// The largest music file that is played: 1 MiB. Our pieces take a few KB,
/// and a long piece of General MIDI a few hundred; the player holds a whole
/// file in memory, and more again as its events, so a larger file is left
/// unplayed, as one that is no MIDI file is.
inline constexpr std::uint64_t kMusicFileLimit = std::uint64_t{1} << 20;

/// How long a piece's notes may ring after its last event before its sound
/// output closes: the reverb's tail, and then the player is idle.
inline constexpr std::chrono::milliseconds kMusicRingOut{3000};

struct MusicSetup {
  DataFolders folders;              ///< where music files are looked up, without regard to case
  std::filesystem::path soundFont;  ///< empty: the installed General MIDI soundfont
  /// How the music is heard: "" picks the desktop's sound server, else ALSA,
  /// else nothing; "file" writes each piece, in real time, from its start
  /// until it is stopped or replaced, to `outputFolder`/piece-N.wav (N
  /// counting the pieces from 1).
  std::string audioDriver;
  std::filesystem::path outputFolder;
  /// Run on the player's thread before anything is loaded (tests hold it there).
  std::function<void()> beforeLoading;
  /// Nothing is loaded until startLoading(), so the loading does not compete
  /// with the program's first paint; calls made before are carried out after.
  bool holdLoading = false;
  /// The longest a piece plays: a file may hold hours of silence, which the
  /// synthesizer would render all the while. Our pieces take two minutes.
  std::chrono::milliseconds longestPiece = std::chrono::minutes(20);
};

class FluidSynthMusic final : public Music {
 public:
  explicit FluidSynthMusic(MusicSetup setup);
  ~FluidSynthMusic() override;
  FluidSynthMusic(const FluidSynthMusic&) = delete;
  FluidSynthMusic& operator=(const FluidSynthMusic&) = delete;

  /// Stops what plays and starts `name` from its beginning, once; a missing
  /// file, one that is no Standard MIDI File (see midiFileFault) or is
  /// larger than kMusicFileLimit, a missing soundfont or sound device leaves
  /// it silent, without a message. The piece's sound output closes when its
  /// notes have rung out, or after MusicSetup::longestPiece.
  void playMusic(const std::string& name) override;
  /// Stops what plays.
  void stopMusic() override;
  /// Lets a player made with holdLoading load now.
  void startLoading() override;

  /// Blocks until every call made so far has been carried out (for tests;
  /// a held player must have been let load).
  void waitUntilIdle();
  /// Blocks until, besides, no piece's sound output is open, or until
  /// `timeout` has passed; whether none is (for tests).
  bool waitUntilSilent(std::chrono::milliseconds timeout);

 private:
  struct Request {
    std::optional<std::string> play;  // nothing: stop
  };
  class Player;

  void request(Request next);
  void run();

  MusicSetup setup_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Request> pending_;
  bool busy_ = true;         // loading, or carrying out a request
  bool outputOpen_ = false;  // a piece's sound output is open
  bool loadingAllowed_ = false;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace zax
