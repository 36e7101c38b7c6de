#include "platform/FluidSynthMusic.h"

#include <optional>
#include <system_error>

#include "base/AudioOutputs.h"
#include "base/MidiFileCheck.h"
#include "base/TextFiles.h"
#include "platform/FluidSynthSetup.h"
#include "platform/StartupTiming.h"

namespace zax {
namespace {

// How often a playing piece is looked at to tell whether it is over.
constexpr std::chrono::milliseconds kPieceEndCheck{250};

}  // namespace

// The synthesizer, the piece now playing and its sound output. Lives on the
// player's thread only.
//
// The output is made after the piece and deleted before it. While an output
// runs, its own thread renders from the synthesizer and, block by block,
// calls the piece's timer; a piece deleted under it would be called after
// it was freed. So every change of piece closes the output first and opens
// a new one for the next piece; the synthesizer with its soundfont stays.
class FluidSynthMusic::Player {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Player(const MusicSetup& setup)
      : settings_(musicSettings()),
        driver_(audioDriver(setup)),
        outputFolder_(setup.outputFolder),
        longestPiece_(setup.longestPiece) {
    if (!settings_ || driver_.empty()) return;
    fluid_settings_setstr(settings_.get(), "audio.driver", driver_.c_str());
    const auto soundFont = setup.soundFont.empty() ? installedSoundFont() : setup.soundFont;
    synth_ = loadSynthesizer(settings_.get(), soundFont);
    startupMark("synthesizer ready");
  }

  ~Player() { stop(); }

  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void play(const std::filesystem::path& file) {
    stop();
    if (!synth_) return;
    // Read here, within the limit, and handed over from memory: FluidSynth
    // would read any file whole, however large.
    std::error_code error;
    const auto bytes = readFileBytes(file, error, kMusicFileLimit);
    if (!bytes || midiFileFault(*bytes)) return;
    piece_ = new_fluid_player(synth_.get());
    if (!piece_) return;
    if (fluid_player_add_mem(piece_, bytes->data(), bytes->size()) != FLUID_OK ||
        fluid_player_play(piece_) != FLUID_OK) {
      stop();
      return;
    }
    if (driver_ == "file") {
      const auto name = outputFolder_ / ("piece-" + std::to_string(++piecesWritten_) + ".wav");
      fluid_settings_setstr(settings_.get(), "audio.file.name", name.c_str());
    }
    output_ = new_fluid_audio_driver(settings_.get(), synth_.get());
    if (!output_) {
      stop();
      return;
    }
    startedAt_ = Clock::now();
    lastEventAt_.reset();
  }

  /// Whether a piece's sound output is open.
  bool playing() const { return output_ != nullptr; }

  /// Closes the piece's output once its notes have rung out after its last
  /// event, or once it has played for longestPiece: the synthesizer renders
  /// for as long as an output is open, even silence.
  void endIfOver() {
    if (!output_) return;
    const auto now = Clock::now();
    if (!lastEventAt_ && fluid_player_get_status(piece_) == FLUID_PLAYER_DONE) lastEventAt_ = now;
    if ((lastEventAt_ && now - *lastEventAt_ >= kMusicRingOut) ||
        now - startedAt_ >= longestPiece_) {
      stop();
    }
  }

  void stop() {
    if (output_) {
      delete_fluid_audio_driver(output_);
      output_ = nullptr;
    }
    if (piece_) {
      delete_fluid_player(piece_);
      piece_ = nullptr;
    }
    // Notes still ringing end with the piece, and do not sound again when
    // the next piece's output opens.
    if (synth_) fluid_synth_all_sounds_off(synth_.get(), -1);
  }

 private:
  static std::string audioDriver(const MusicSetup& setup) {
    if (!setup.audioDriver.empty()) return setup.audioDriver;
    switch (availableAudioOutput()) {
      case AudioOutput::pulseAudio: return "pulseaudio";
      case AudioOutput::alsa: return "alsa";
      case AudioOutput::none: return "";
    }
    return "";
  }

  FluidSettings settings_;
  const std::string driver_;
  const std::filesystem::path outputFolder_;
  const std::chrono::milliseconds longestPiece_;
  FluidSynth synth_;
  fluid_player_t* piece_ = nullptr;
  fluid_audio_driver_t* output_ = nullptr;
  Clock::time_point startedAt_;
  std::optional<Clock::time_point> lastEventAt_;  // when the piece's player was found done
  int piecesWritten_ = 0;
};

FluidSynthMusic::FluidSynthMusic(MusicSetup setup)
    : setup_(std::move(setup)), thread_(&FluidSynthMusic::run, this) {}

FluidSynthMusic::~FluidSynthMusic() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void FluidSynthMusic::playMusic(const std::string& name) { request({name}); }

void FluidSynthMusic::stopMusic() { request({std::nullopt}); }

void FluidSynthMusic::startLoading() {
  {
    std::lock_guard lock(mutex_);
    loadingAllowed_ = true;
  }
  changed_.notify_all();
}

void FluidSynthMusic::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_ && !pending_; });
}

bool FluidSynthMusic::waitUntilSilent(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return !busy_ && !pending_ && !outputOpen_; });
}

// Each request replaces whatever plays, so one still waiting is overtaken
// by the next and only the last counts.
void FluidSynthMusic::request(Request next) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(next);
  }
  changed_.notify_all();
}

void FluidSynthMusic::run() {
  if (setup_.holdLoading) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return quit_ || loadingAllowed_; });
    if (quit_) return;
  }
  startupMark("music loading begins");
  if (setup_.beforeLoading) setup_.beforeLoading();
  Player player(setup_);
  std::unique_lock lock(mutex_);
  const auto called = [this] { return quit_ || pending_.has_value(); };
  for (;;) {
    busy_ = false;
    outputOpen_ = player.playing();
    changed_.notify_all();
    // While a piece plays, it is looked at now and then to close its output
    // once it is over; then the thread sleeps until the next call.
    while (player.playing() && !changed_.wait_for(lock, kPieceEndCheck, called)) {
      lock.unlock();
      player.endIfOver();
      lock.lock();
      outputOpen_ = player.playing();
      changed_.notify_all();
    }
    changed_.wait(lock, called);
    if (quit_) return;
    const Request next = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    lock.unlock();
    const auto file = next.play ? findAsset(setup_.folders, *next.play) : std::nullopt;
    if (file) {
      player.play(*file);
    } else {
      player.stop();
    }
    lock.lock();
  }
}

}  // namespace zax
