#include "WavFileSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <thread>

namespace cliptalk {
namespace {

namespace fs = std::filesystem;

// What a device would hold queued ahead of the listener.
constexpr auto kQueued = std::chrono::milliseconds(100);

void put16(std::FILE* out, unsigned value) {
  const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
  std::fwrite(bytes, 1, 2, out);
}

void put32(std::FILE* out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

void writeHeader(std::FILE* out, int sampleRate, std::uint32_t dataBytes) {
  std::fwrite("RIFF", 1, 4, out);
  put32(out, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, out);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  std::fwrite("data", 1, 4, out);
  put32(out, dataBytes);
}

// A new, empty file at `path`, never reached through a link: whatever was
// there (a file left by a run that was killed, or a planted link) goes
// first, and if anything appears there again in between, nothing is made.
std::FILE* createFresh(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return nullptr;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) ::close(fd);
  return file;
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
  const fs::path saidPart = folder_ / (std::string(name) + ".txt.part");
  if (std::FILE* out = createFresh(saidPart)) {
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) == 0 && written) {
      std::error_code error;
      fs::rename(saidPart, said, error);
    }
  }
  finished_ = folder_ / (std::string(name) + ".wav");
  partial_ = folder_ / (std::string(name) + ".wav.part");
  file_ = createFresh(partial_);
  sampleRate_ = sampleRate;
  dataBytes_ = 0;
  if (file_) writeHeader(file_, sampleRate_, 0);
  started_ = std::chrono::steady_clock::now();
}

void WavFileSink::write(const std::int16_t* samples, int count) {
  if (!file_) return;
  for (int i = 0; i < count; ++i) put16(file_, static_cast<std::uint16_t>(samples[i]));
  dataBytes_ += static_cast<std::uint32_t>(count) * 2;
  // Hold back as a device would while more than its queue is waiting.
  const auto heardBy =
      started_ + std::chrono::microseconds(std::uint64_t{dataBytes_} / 2 * 1'000'000 / sampleRate_);
  std::this_thread::sleep_until(heardBy - kQueued);
}

void WavFileSink::end(bool completed) {
  if (completed && file_) {
    const auto heardBy = started_ + std::chrono::microseconds(std::uint64_t{dataBytes_} / 2 *
                                                              1'000'000 / sampleRate_);
    std::this_thread::sleep_until(heardBy);
  }
  finish();
}

std::optional<std::int64_t> WavFileSink::heardSamples() {
  if (!file_) return std::nullopt;
  const auto played = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started_);
  const std::int64_t written = dataBytes_ / 2;
  return std::min(written, played.count() * sampleRate_ / 1'000'000);
}

void WavFileSink::finish() {
  if (!file_) return;
  std::fseek(file_, 0, SEEK_SET);
  writeHeader(file_, sampleRate_, dataBytes_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  std::error_code error;
  if (closed) fs::rename(partial_, finished_, error);
}

}  // namespace cliptalk
