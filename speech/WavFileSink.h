#pragma once
// Speech written to WAV files instead of a device, for tests: each
// utterance becomes utterance-NNN.wav in a folder, with the text it spoke
// beside it in utterance-NNN.txt. The samples go out at the pace a device
// would take them, so a new text cuts the file short as it would the sound.
// A WAV file appears under its name only once its utterance is over; the
// text file, whole, as the utterance begins.

#include <chrono>
#include <filesystem>
#include <fstream>

#include "SoundSink.h"

namespace cliptalk {

class WavFileSink final : public SoundSink {
 public:
  explicit WavFileSink(std::filesystem::path folder);
  ~WavFileSink() override;

  void begin(int sampleRate, const std::string& text) override;
  void write(const std::int16_t* samples, int count) override;
  void end(bool completed) override;

 private:
  void finish();

  std::filesystem::path folder_;
  int count_ = 0;
  std::filesystem::path partial_;
  std::filesystem::path finished_;
  std::ofstream file_;
  int sampleRate_ = 0;
  std::uint32_t dataBytes_ = 0;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace cliptalk
