#pragma once
// Where spoken sound goes: a sound device, a WAV file, or nowhere. Sinks
// are used from the speaking thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace cliptalk {

class SoundSink {
 public:
  virtual ~SoundSink() = default;
  /// An utterance of `text` begins, mono 16-bit samples at `sampleRate`.
  virtual void begin(int sampleRate, const std::string& text) = 0;
  /// Takes samples; returns once they are at most a short buffer ahead of
  /// the listener, so a new text can cut in quickly.
  virtual void write(const std::int16_t* samples, int count) = 0;
  /// The utterance is over: `completed` waits for what is queued to be
  /// heard, otherwise it was cut off and the rest is dropped.
  virtual void end(bool completed) = 0;
  /// How many samples of the utterance have reached the listener by now;
  /// nothing when the sink cannot tell (no listener, no device).
  virtual std::optional<std::int64_t> heardSamples() = 0;
};

/// A sink that hears nothing.
class SilentSink final : public SoundSink {
 public:
  void begin(int, const std::string&) override {}
  void write(const std::int16_t*, int) override {}
  void end(bool) override {}
  std::optional<std::int64_t> heardSamples() override { return std::nullopt; }
};

/// The desktop's sound server, else the ALSA sound card, else silence;
/// a device that goes away later leaves the program silent, not stopped.
std::unique_ptr<SoundSink> makeDeviceSink();

}  // namespace cliptalk
