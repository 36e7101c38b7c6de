// Sound devices for speech: PulseAudio through its simple interface, or
// ALSA. Either opens on first use and again after a failure, so a sound
// server started later is found by the next utterance.

#include <alsa/asoundlib.h>
#include <pulse/simple.h>

#include <algorithm>

#include "SoundSink.h"
#include "base/AudioOutputs.h"

namespace cliptalk {
namespace {

// About a tenth of a second queued ahead: a new text cuts in that soon.
constexpr int kQueuedMilliseconds = 100;

class PulseSink final : public SoundSink {
 public:
  ~PulseSink() override { close(); }

  void begin(int sampleRate, const std::string&) override {
    written_ = 0;
    if (stream_ && sampleRate == sampleRate_) return;
    close();
    sampleRate_ = sampleRate;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<uint32_t>(sampleRate), 1};
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(sampleRate * 2 * kQueuedMilliseconds / 1000);
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    int error = 0;
    stream_ = pa_simple_new(nullptr, "Clip&Talk", PA_STREAM_PLAYBACK, nullptr, "speech", &spec,
                            nullptr, &buffer, &error);
  }

  void write(const std::int16_t* samples, int count) override {
    int error = 0;
    if (stream_ && pa_simple_write(stream_, samples, count * sizeof(std::int16_t), &error) < 0) {
      close();
    }
    written_ += count;
  }

  void end(bool completed) override {
    int error = 0;
    if (!stream_) return;
    const int result =
        completed ? pa_simple_drain(stream_, &error) : pa_simple_flush(stream_, &error);
    if (result < 0) close();
  }

  // What is written and not yet heard is the stream's latency: what is
  // queued in the server and the sink's own delay.
  std::optional<std::int64_t> heardSamples() override {
    int error = 0;
    if (!stream_) return std::nullopt;
    const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
    if (latency == static_cast<pa_usec_t>(-1)) return std::nullopt;
    const auto queued = static_cast<std::int64_t>(latency * sampleRate_ / 1'000'000);
    return std::max<std::int64_t>(0, written_ - queued);
  }

 private:
  void close() {
    if (stream_) pa_simple_free(stream_);
    stream_ = nullptr;
  }

  pa_simple* stream_ = nullptr;
  int sampleRate_ = 0;
  std::int64_t written_ = 0;  // samples of this utterance
};

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

class AlsaSink final : public SoundSink {
 public:
  AlsaSink() { snd_lib_error_set_handler(quietAlsa); }
  ~AlsaSink() override { close(); }

  void begin(int sampleRate, const std::string&) override {
    written_ = 0;
    if (device_ && sampleRate == sampleRate_) return;
    close();
    sampleRate_ = sampleRate;
    if (snd_pcm_open(&device_, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
      device_ = nullptr;
      return;
    }
    if (snd_pcm_set_params(device_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                           static_cast<unsigned>(sampleRate), 1, kQueuedMilliseconds * 1000) < 0) {
      close();
    }
  }

  void write(const std::int16_t* samples, int count) override {
    while (device_ && count > 0) {
      const auto written = snd_pcm_writei(device_, samples, static_cast<snd_pcm_uframes_t>(count));
      if (written < 0) {
        if (snd_pcm_recover(device_, static_cast<int>(written), 1) < 0) close();
        continue;
      }
      samples += written;
      count -= static_cast<int>(written);
      written_ += written;
    }
  }

  void end(bool completed) override {
    if (!device_) return;
    if (completed) {
      snd_pcm_drain(device_);
    } else {
      snd_pcm_drop(device_);
    }
    snd_pcm_prepare(device_);
  }

  // The device's delay: how long a sample written now takes to be heard.
  std::optional<std::int64_t> heardSamples() override {
    snd_pcm_sframes_t delay = 0;
    if (!device_ || snd_pcm_delay(device_, &delay) < 0) return std::nullopt;
    return std::max<std::int64_t>(0, written_ - delay);
  }

 private:
  void close() {
    if (device_) snd_pcm_close(device_);
    device_ = nullptr;
  }

  snd_pcm_t* device_ = nullptr;
  int sampleRate_ = 0;
  std::int64_t written_ = 0;  // samples of this utterance
};

}  // namespace

std::unique_ptr<SoundSink> makeDeviceSink() {
  switch (zax::availableAudioOutput()) {
    case zax::AudioOutput::pulseAudio: return std::make_unique<PulseSink>();
    case zax::AudioOutput::alsa: return std::make_unique<AlsaSink>();
    case zax::AudioOutput::none: return std::make_unique<SilentSink>();
  }
  return std::make_unique<SilentSink>();
}

}  // namespace cliptalk
