#include "WavFileSink.h"

#include <cstdio>
#include <thread>

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

// What a device would hold queued ahead of the listener.
constexpr auto kQueued = std::chrono::milliseconds(100);

void put16(std::ofstream& out, unsigned value) {
  const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

void writeHeader(std::ofstream& out, int sampleRate, std::uint32_t dataBytes) {
  out.write("RIFF", 4);
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
}

}  // namespace

WavFileSink::WavFileSink(fs::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  fs::create_directories(folder_, error);
}

WavFileSink::~WavFileSink() { finish(); }

void WavFileSink::begin(int sampleRate, const std::string& text) {
  finish();
  char name[32];
  std::snprintf(name, sizeof name, "utterance-%03d", ++count_);
  // The text appears whole under its name, as the sound does.
  const fs::path said = folder_ / (std::string(name) + ".txt");
  std::ofstream(said.string() + ".part", std::ios::binary) << text;
  std::error_code error;
  fs::rename(said.string() + ".part", said, error);
  finished_ = folder_ / (std::string(name) + ".wav");
  partial_ = folder_ / (std::string(name) + ".wav.part");
  file_.open(partial_, std::ios::binary | std::ios::trunc);
  sampleRate_ = sampleRate;
  dataBytes_ = 0;
  writeHeader(file_, sampleRate_, 0);
  started_ = std::chrono::steady_clock::now();
}

void WavFileSink::write(const std::int16_t* samples, int count) {
  if (!file_.is_open()) return;
  for (int i = 0; i < count; ++i) put16(file_, static_cast<std::uint16_t>(samples[i]));
  dataBytes_ += static_cast<std::uint32_t>(count) * 2;
  // Hold back as a device would while more than its queue is waiting.
  const auto heardBy = started_ + std::chrono::microseconds(
                                      std::uint64_t{dataBytes_} / 2 * 1'000'000 / sampleRate_);
  std::this_thread::sleep_until(heardBy - kQueued);
}

void WavFileSink::end(bool completed) {
  if (completed && file_.is_open()) {
    const auto heardBy = started_ + std::chrono::microseconds(
                                        std::uint64_t{dataBytes_} / 2 * 1'000'000 / sampleRate_);
    std::this_thread::sleep_until(heardBy);
  }
  finish();
}

void WavFileSink::finish() {
  if (!file_.is_open()) return;
  file_.seekp(0);
  writeHeader(file_, sampleRate_, dataBytes_);
  file_.close();
  std::error_code error;
  fs::rename(partial_, finished_, error);
}

}  // namespace cliptalk
