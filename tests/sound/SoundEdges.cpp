// Tells when sound is heard on a PulseAudio source and when it stops, on
// the steady clock that every process of the machine shares, so that an
// end-to-end test can set the sound beside what a program logged:
//
//   sound_edges SOURCE      e.g. omnizax_null.monitor; runs until stopped
//
// prints "sound-on NS" where the first loud block after a silence begins
// and "sound-off NS" where the last loud block ended, once the silence has
// lasted kGap. A block is loud above kLoud (about -50 dB full scale). The
// times are those at which the blocks arrive: a sink's monitor hears what
// the sink plays as the sink renders it (the recording's own latency, as
// PulseAudio reports it for a monitor, says nothing useful), so a sound is
// told no later than the sink's clock plays it.

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kRate = 22050;
constexpr int kBlockSamples = kRate / 100;  // 10 ms
constexpr double kLoud = 100;               // root mean square of 16-bit samples
constexpr std::int64_t kGap = 150'000'000;  // ns of silence that end a sound

std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_edges SOURCE\n");
    return 2;
  }
  const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  buffer.fragsize = kBlockSamples * 2;
  int error = 0;
  pa_simple* source = pa_simple_new(nullptr, "sound_edges", PA_STREAM_RECORD, argv[1], "edges",
                                    &spec, nullptr, &buffer, &error);
  if (!source) {
    std::fprintf(stderr, "sound_edges: %s\n", pa_strerror(error));
    return 1;
  }
  std::fprintf(stdout, "ready %lld\n", static_cast<long long>(nowNs()));
  std::fflush(stdout);
  bool sounding = false;
  std::int64_t lastLoudEnd = 0;
  std::int16_t block[kBlockSamples];
  while (pa_simple_read(source, block, sizeof block, &error) >= 0) {
    const std::int64_t end = nowNs();
    double sum = 0;
    for (const std::int16_t sample : block) sum += double(sample) * sample;
    const bool loud = std::sqrt(sum / kBlockSamples) > kLoud;
    if (loud && !sounding) {
      std::fprintf(stdout, "sound-on %lld\n",
                   static_cast<long long>(end - 1'000'000'000LL * kBlockSamples / kRate));
    }
    if (loud) {
      sounding = true;
      lastLoudEnd = end;
    } else if (sounding && end - lastLoudEnd >= kGap) {
      sounding = false;
      std::fprintf(stdout, "sound-off %lld\n", static_cast<long long>(lastLoudEnd));
    }
    std::fflush(stdout);
  }
  std::fprintf(stderr, "sound_edges: %s\n", pa_strerror(error));
  pa_simple_free(source);
  return 1;
}
