#include "platform/FluidSynthSetup.h"

#include <mutex>
#include <system_error>

namespace zax {
namespace {

// TimGM6mb is small and loads quickly; FluidR3 is the larger fallback.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf3/FluidR3_GM.sf3",
};

void dropMessage(int, const char*, void*) {}

}  // namespace

std::filesystem::path installedSoundFont() {
  std::error_code error;
  for (const char* path : kSoundFonts) {
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return {};
}

void quietFluidSynth() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, dropMessage, nullptr);
    }
  });
}

FluidSettings musicSettings() {
  quietFluidSynth();
  FluidSettings settings(new_fluid_settings());
  if (!settings) return settings;
  fluid_settings_setnum(settings.get(), "synth.gain", kMusicGain);
  fluid_settings_setint(settings.get(), "player.reset-synth", 1);
  return settings;
}

FluidSynth loadSynthesizer(fluid_settings_t* settings, const std::filesystem::path& soundFont) {
  if (!settings || soundFont.empty()) return nullptr;
  FluidSynth synth(new_fluid_synth(settings));
  if (!synth) return nullptr;
  if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
  return synth;
}

}  // namespace zax
