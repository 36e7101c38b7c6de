// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "base/MidiFileCheck.h"

#include <cstdint>

namespace zax {
namespace {

// Walks the bytes of a music file once from front to back and stops at the first fault, which it
// returns as a short phrase. midiFileFault reads the header, then cuts out each track's body by
// its stated length; trackFault walks the events of that body with a reader of its own, so no
// event can reach into the next chunk. Reads that succeed consume their bytes, so the order of the
// calls has to follow the layout of the file.
constexpr std::uint32_t kHeaderLength = 6;
constexpr std::size_t kLongestDelta = 4;  // bytes of a variable-length number

constexpr unsigned char kMeta = 0xFF;
constexpr unsigned char kSystemExclusive = 0xF0;
constexpr unsigned char kSystemExclusiveGoOn = 0xF7;
constexpr unsigned char kEndOfTrack = 0x2F;
constexpr unsigned char kTempo = 0x51;

// Reads a MIDI file's bytes from the front; each read says whether the
// bytes were there.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

  bool empty() const { return bytes_.empty(); }

  // The count is compared with what is left before anything is cut, so a huge length from the file
  // just fails; a failed take consumes nothing.
  bool take(std::size_t count, std::string_view& taken) {
    if (bytes_.size() < count) return false;
    taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return true;
  }
  bool byte(unsigned char& value) {
    std::string_view taken;
    if (!take(1, taken)) return false;
    value = static_cast<unsigned char>(taken[0]);
    return true;
  }
  // The value holds 32 bits, so count must not exceed 4. The bytes 01 E0 give 1 * 256 + 224 = 480.
  bool bigEndian(std::size_t count, std::uint32_t& value) {
    std::string_view taken;
    if (!take(count, taken)) return false;
    value = 0;
    for (const char c : taken) value = (value << 8) | static_cast<unsigned char>(c);
    return true;
  }
  // A variable-length number: seven bits a byte, the top bit set on all but the last.
  bool variableLength(std::uint32_t& value) {
    value = 0;
    // The bytes 81 48 give 1 * 128 + 72 = 200. Four bytes carry 28 bits, so the value cannot
    // overflow; a fourth byte with its top bit still set fails.
    for (std::size_t i = 0; i < kLongestDelta; ++i) {
      unsigned char next = 0;
      if (!byte(next)) return false;
      value = (value << 7) | (next & 0x7F);
      if ((next & 0x80) == 0) return true;
    }
    return false;
  }

 private:
  std::string_view bytes_;
};

// How many data bytes follow a channel message's status byte.
std::size_t dataBytesOf(unsigned char status) {
  // The low four bits are the channel: C5 becomes C0 and has one data byte, 93 becomes 90 and has
  // two.
  const unsigned char kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

std::optional<std::string> trackFault(std::string_view body) {
  Bytes track(body);
  unsigned char runningStatus = 0;
  while (!track.empty()) {
    std::uint32_t delta = 0;
    if (!track.variableLength(delta)) return "a delta time is cut short or too long";
    unsigned char status = 0;
    if (!track.byte(status)) return "an event is cut short";
    std::size_t data = 0;
    if (status < 0x80) {
      // Running status: the byte read is the first data byte.
      if (runningStatus == 0) return "a data byte without a status";
      // One data byte is already consumed: one is left after status 90, none after C0.
      data = dataBytesOf(runningStatus) - 1;
    } else if (status < kSystemExclusive) {
      runningStatus = status;
      data = dataBytesOf(status);
    } else if (status == kSystemExclusive || status == kSystemExclusiveGoOn) {
      // Ends running status, so a data byte right after this message is refused.
      runningStatus = 0;
      std::uint32_t length = 0;
      std::string_view message;
      if (!track.variableLength(length) || !track.take(length, message)) {
        return "a system exclusive message runs past its track";
      }
      continue;
    } else if (status == kMeta) {
      runningStatus = 0;
      unsigned char type = 0;
      std::uint32_t length = 0;
      std::string_view meta;
      if (!track.byte(type) || type >= 0x80 || !track.variableLength(length) ||
          !track.take(length, meta)) {
        return "a meta event runs past its track";
      }
      if (type == kEndOfTrack) {
        // The event must also be the last thing in the track's body; this is the one way a track
        // passes.
        if (length != 0 || !track.empty()) return "events after the end of the track";
        return std::nullopt;
      }
      // The explicit length 3 is needed, since a view made from the bare literal would stop at its
      // first zero.
      if (type == kTempo && (length != 3 || meta == std::string_view("\0\0\0", 3))) {
        return "a tempo that is not three bytes above 0";
      }
      continue;
    } else {
      return "a system message that has no place in a file";
    }
    for (std::size_t i = 0; i < data; ++i) {
      unsigned char value = 0;
      if (!track.byte(value)) return "a channel message is cut short";
      if (value >= 0x80) return "a data byte with its top bit set";
    }
  }
  // An empty body ends here too.
  return "a track without its end-of-track event";
}

}  // namespace

std::optional<std::string> midiFileFault(std::string_view bytes) {
  Bytes file(bytes);
  std::string_view kind;
  std::uint32_t length = 0, format = 0, tracks = 0, division = 0;
  if (!file.take(4, kind) || kind != "MThd" || !file.bigEndian(4, length) ||
      length != kHeaderLength || !file.bigEndian(2, format) || !file.bigEndian(2, tracks) ||
      !file.bigEndian(2, division)) {
    return "no MIDI header";
  }
  if (format > 2) return "format " + std::to_string(format) + " (only 0, 1 and 2 are known)";
  if (tracks == 0 || (format == 0 && tracks != 1)) {
    return std::to_string(tracks) + " tracks in format " + std::to_string(format);
  }
  // A set top bit means the division counts fractions of a second, not ticks per quarter note.
  if (division == 0 || (division & 0x8000) != 0) return "no ticks per quarter note";
  for (std::uint32_t track = 0; track < tracks; ++track) {
    std::string_view body;
    if (!file.take(4, kind) || !file.bigEndian(4, length)) return "a track is missing";
    if (kind != "MTrk") return "a chunk of an unknown kind";
    if (!file.take(length, body)) return "a track runs past the end of the file";
    if (auto fault = trackFault(body)) return fault;
  }
  return std::nullopt;
}

}  // namespace zax
