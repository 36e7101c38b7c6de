#pragma once
// Speech written to WAV files instead of a device, for tests: each
// utterance becomes utterance-NNN.wav in a folder, with the text it spoke
// beside it in utterance-NNN.txt. The samples go out at the pace a device
// would take them, so a new text cuts the file short as it would the sound.
// The file stands for a device that plays it out in real time from the
// moment its utterance begins: what is heard by now is the part of the
// file that such a device would have played.
// A WAV file appears under its name only once its utterance is over; the
// text file, whole, as the utterance begins. Both are written as NAME.part
// first, made afresh and never through a link, then renamed.

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "SoundSink.h"

namespace cliptalk {

class WavFileSink final : public SoundSink {
 public:
  explicit WavFileSink(std::filesystem::path folder);
  ~WavFileSink() override;
  WavFileSink(const WavFileSink&) = delete;
  WavFileSink& operator=(const WavFileSink&) = delete;

  void begin(int sampleRate, const std::string& text) override;
  void write(const std::int16_t* samples, int count) override;
  void end(bool completed) override;
  std::optional<std::int64_t> heardSamples() override;

 private:
  void finish();

  std::filesystem::path folder_;
  int count_ = 0;
  std::filesystem::path partial_;
  std::filesystem::path finished_;
  std::FILE* file_ = nullptr;  // the WAV file being written, as NAME.wav.part
  int sampleRate_ = 0;
  std::uint32_t dataBytes_ = 0;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace cliptalk
