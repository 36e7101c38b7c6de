#pragma once
// Plays a MIDI file through FluidSynth as the program does, but as fast as
// the synthesizer can, into memory: the sound the music player would make.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/FluidSynthSetup.h"

namespace zax::test {

struct Rendering {
  bool loaded = false;  ///< FluidSynth took the file for a MIDI file
  int sampleRate = 22050;
  std::vector<float> left;  ///< one sample a frame, left channel
  std::vector<float> right;

  double seconds() const { return static_cast<double>(left.size()) / sampleRate; }
  float peak() const {
    float highest = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
      highest = std::max({highest, std::fabs(left[i]), std::fabs(right[i])});
    }
    return highest;
  }
  /// Loudness as root mean square, in decibels below full scale.
  double rmsDecibels() const {
    double sum = 0;
    for (std::size_t i = 0; i < left.size(); ++i) sum += left[i] * left[i] + right[i] * right[i];
    return left.empty() ? -200 : 10 * std::log10(sum / (2.0 * left.size()) + 1e-20);
  }
};

/// Renders `midi` from its start until its player ends (or `limitSeconds`),
/// with the program's settings and installed soundfont.
inline Rendering renderMidi(const std::filesystem::path& midi, double limitSeconds = 600) {
  Rendering result;
  if (!fluid_is_midifile(midi.c_str())) return result;
  auto settings = musicSettings();
  fluid_settings_setnum(settings.get(), "synth.sample-rate", result.sampleRate);
  auto synth = loadSynthesizer(settings.get(), installedSoundFont());
  if (!synth) return result;
  fluid_player_t* player = new_fluid_player(synth.get());
  fluid_player_add(player, midi.c_str());
  fluid_player_play(player);
  result.loaded = true;
  constexpr int kBlock = 512;
  std::vector<float> left(kBlock), right(kBlock);
  const auto limit = static_cast<std::size_t>(limitSeconds * result.sampleRate);
  while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && result.left.size() < limit) {
    fluid_synth_write_float(synth.get(), kBlock, left.data(), 0, 1, right.data(), 0, 1);
    result.left.insert(result.left.end(), left.begin(), left.end());
    result.right.insert(result.right.end(), right.begin(), right.end());
  }
  delete_fluid_player(player);
  return result;
}

}  // namespace zax::test
