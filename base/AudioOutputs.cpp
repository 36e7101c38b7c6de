#include "base/AudioOutputs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zax {
namespace {

namespace fs = std::filesystem;

bool isSocket(const fs::path& path) {
  std::error_code error;
  return fs::is_socket(path, error);
}

bool pulseServerThere() {
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    if (isSocket(fs::path(runtime) / "pulse" / "native")) return true;
  }
  return isSocket("/run/pulse/native");  // a server for the whole system
}

// /proc/asound/cards lists one card a pair of lines, each first line
// beginning with the card's number; without cards it says so in words.
bool soundCardThere() {
  std::ifstream cards("/proc/asound/cards");
  std::string line;
  while (std::getline(cards, line)) {
    const auto first = line.find_first_not_of(' ');
    if (first != std::string::npos && line[first] >= '0' && line[first] <= '9') return true;
  }
  return false;
}

}  // namespace

AudioOutput availableAudioOutput() {
  if (pulseServerThere()) return AudioOutput::pulseAudio;
  if (soundCardThere()) return AudioOutput::alsa;
  return AudioOutput::none;
}

}  // namespace zax
