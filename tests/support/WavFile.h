#pragma once
// Reads the 16-bit PCM WAV files that the music player and the speech
// program write, and measures what they hold.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zax::test {

struct WavSound {
  bool valid = false;
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  ///< interleaved, -1 to 1

  double seconds() const {
    return valid && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0;
  }
  /// Loudness of frames [fromSecond, toSecond) as root mean square in
  /// decibels below full scale; -200 for nothing at all.
  double rmsDecibels(double fromSecond = 0, double toSecond = 1e9) const {
    const auto first = static_cast<std::size_t>(std::max(0.0, fromSecond) * sampleRate) * channels;
    const auto last = std::min(
        samples.size(), static_cast<std::size_t>(std::min(toSecond, 1e6) * sampleRate) * channels);
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += samples[i] * samples[i];
    return last > first ? 10 * std::log10(sum / static_cast<double>(last - first) + 1e-20) : -200;
  }
};

/// The sound of a RIFF WAVE file of 16-bit samples; not valid when the file
/// is missing, cut short or of another kind.
inline WavSound readWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WavSound sound;
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) |
                                 static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return sound;
  }
  int bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = u32(at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      sound.channels = static_cast<int>(u16(body + 2));
      sound.sampleRate = static_cast<int>(u32(body + 4));
      bits = static_cast<int>(u16(body + 14));
    } else if (id == "data" && bits == 16) {
      const std::size_t end = std::min(bytes.size(), body + size);
      for (std::size_t i = body; i + 1 < end; i += 2) {
        sound.samples.push_back(static_cast<std::int16_t>(u16(i)) / 32768.0f);
      }
      sound.valid = sound.channels > 0 && sound.sampleRate > 0;
      return sound;
    }
    at = body + size + (size & 1);
  }
  return sound;
}

}  // namespace zax::test
