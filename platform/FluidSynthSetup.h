#pragma once
// What the program's FluidSynth synthesizers share: the soundfont, a quiet
// log and the settings that make our music sound at a normal level.

#include <fluidsynth.h>

#include <filesystem>
#include <memory>

namespace zax {

/// FluidSynth plays at a fifth of full scale by default, too quiet beside
/// other programs; this brings our pieces to a normal listening level
/// without clipping their loudest chords.
inline constexpr double kMusicGain = 1.0;

/// The installed General MIDI soundfont: TimGM6mb, else FluidR3_GM; empty
/// when neither is installed.
std::filesystem::path installedSoundFont();

/// Stops FluidSynth from printing anything, for the whole process: music
/// that cannot play stays silent.
void quietFluidSynth();

struct FluidSettingsDeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct FluidSynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
using FluidSettings = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using FluidSynth = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;

/// Settings for our music: the gain above, no MIDI input, the synthesizer's
/// state reset before each piece.
FluidSettings musicSettings();

/// A synthesizer over `settings` with `soundFont` loaded; null when either fails.
FluidSynth loadSynthesizer(fluid_settings_t* settings, const std::filesystem::path& soundFont);

}  // namespace zax
