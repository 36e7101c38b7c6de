// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Omni ZAX developers

#include "base/MidiFileCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zax {
namespace {

// The shift starts at the top byte wanted and falls to 0, so the most significant byte comes
// first: 0x0601 in two bytes gives 06, then 01. Bits above the width asked for are dropped.
std::string bigEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out += static_cast<char>((value >> shift) & 0xFF);
  }
  return out;
}

// The length of 6 covers the three two-byte fields after it, which makes the whole header 14
// bytes. A division with its top bit set means SMPTE time in a MIDI file, so the default of 96
// counts as ticks per quarter note, while 0xE728 in the table does not.
std::string header(std::uint32_t format, std::uint32_t tracks, std::uint32_t division = 96) {
  return "MThd" + bigEndian(6, 4) + bigEndian(format, 2) + bigEndian(tracks, 2) +
         bigEndian(division, 2);
}

// The length is taken from the body and so is true. A row that needs a length that lies, such as
// the track longer than the file, has to put its bytes together by hand.
std::string chunk(const std::string& kind, const std::string& body) {
  return kind + bigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// The explicit length keeps the zero bytes: built from the bare literal, the string would end
// before its first byte.
const std::string kEnd("\x00\xFF\x2F\x00", 4);  // the end-of-track event
// A note struck and let go, the second time in running status.
const std::string kNote("\x00\x90\x3C\x40\x60\x3C\x00", 7);

// The end-of-track event is added here. Rows about a missing or early end, or about an event cut
// off by the end of its track, call chunk directly instead.
std::string track(const std::string& events) { return chunk("MTrk", events + kEnd); }

TEST(MidiFileCheck, OnlyAStandardMidiFileWithWholeEventsIsTaken) {
  struct Row {
    const char* name;
    std::string bytes;
    // No value means that the file is accepted; otherwise this is the exact wording midiFileFault
    // must give.
    std::optional<std::string> fault;
  };
  // After a delta time of 0 come the meta event's type 51 and its length 3, then 07 A1 20, which
  // is 500000 microseconds per quarter note.
  const std::string tempo("\x00\xFF\x51\x03\x07\xA1\x20", 7);
  // The length of 3 counts the closing F7 along with the two bytes before it.
  const std::string sysex("\x00\xF0\x03\x7E\x7F\xF7", 6);
  // The file that kept FluidSynth's reader busy for ever: a header of format
  // 0x0601, then a chunk "MTru" whose length leads back into the file.
  std::string spinning = header(0x0601, 1) + "MTru" + bigEndian(0xFFFFFFFC, 4);
  // The header's 14 bytes and the chunk's 8 make 22; zeros fill the rest up to 182. Two things are
  // wrong in this file, and the expected answer names the format (0x0601 is 1537), so the format
  // must be judged before the chunk "MTru" is.
  spinning.resize(182, '\0');
  const Row rows[] = {
      {"format 0", header(0, 1) + track(tempo + kNote), std::nullopt},
      {"channel pressure, one data byte",
       header(0, 1) + track(std::string("\x00\xD0\x40", 3) + kNote), std::nullopt},
      {"format 1 with a program change and system exclusive",
       header(1, 2) + track(tempo) + track(std::string("\x00\xC0\x13", 3) + sysex + kNote),
       std::nullopt},
      {"format 2, a note let go with its own status",
       header(2, 1) + track(std::string("\x00\x90\x3C\x40\x60\x80\x3C\x00", 8)), std::nullopt},
      {"bytes after the last track", header(0, 1) + track(kNote) + std::string(64, '\0'),
       std::nullopt},
      {"the 182-byte file", spinning, "format 1537 (only 0, 1 and 2 are known)"},
      {"a chunk of another kind among the tracks",
       header(1, 2) + track(kNote) + chunk("MTru", kNote), "a chunk of an unknown kind"},
      {"not MIDI at all", "plain text", "no MIDI header"},
      {"a header of another length", "MThd" + bigEndian(7, 4) + std::string(7, '\1'),
       "no MIDI header"},
      {"no track", header(1, 0), "0 tracks in format 1"},
      {"two tracks in format 0", header(0, 2) + track(kNote) + track(kNote),
       "2 tracks in format 0"},
      {"SMPTE time", header(0, 1, 0xE728) + track(kNote), "no ticks per quarter note"},
      {"no ticks", header(0, 1, 0) + track(kNote), "no ticks per quarter note"},
      {"fewer tracks than named", header(1, 2) + track(kNote), "a track is missing"},
      {"a track longer than the file", header(0, 1) + "MTrk" + bigEndian(100, 4) + kNote,
       "a track runs past the end of the file"},
      {"no end of track", header(0, 1) + chunk("MTrk", kNote),
       "a track without its end-of-track event"},
      {"events after the end of track", header(0, 1) + chunk("MTrk", kEnd + kNote),
       "events after the end of the track"},
      {"running status before any status", header(0, 1) + track(std::string("\x00\x3C\x40", 3)),
       "a data byte without a status"},
      {"running status after a meta event",
       header(0, 1) + track(std::string("\x00\x90\x3C\x40", 4) + tempo + "\x10\x3C\x00"),
       "a data byte without a status"},
      {"a data byte with its top bit set", header(0, 1) + track(std::string("\x00\x90\x80\x40", 4)),
       "a data byte with its top bit set"},
      {"running status after system exclusive",
       header(0, 1) + track(std::string("\x00\x90\x3C\x40", 4) + sysex + "\x10\x3C\x00"),
       "a data byte without a status"},
      {"a meta event of a type with its top bit set",
       header(0, 1) + track(std::string("\x00\xFF\x80\x00", 4)),
       "a meta event runs past its track"},
      {"a delta time of five bytes", header(0, 1) + track("\x81\x81\x81\x81\x01\x90\x3C\x40"),
       "a delta time is cut short or too long"},
      {"a meta event past its track",
       header(0, 1) + chunk("MTrk", std::string("\x00\xFF\x01\x7F", 4) + "x"),
       "a meta event runs past its track"},
      {"system exclusive past its track",
       header(0, 1) + chunk("MTrk", std::string("\x00\xF0\x40\x01", 4)),
       "a system exclusive message runs past its track"},
      {"a tempo of 0", header(0, 1) + track(std::string("\x00\xFF\x51\x03\x00\x00\x00", 7)),
       "a tempo that is not three bytes above 0"},
      {"a system message of a cable, not a file", header(0, 1) + track(std::string("\x00\xF8", 2)),
       "a system message that has no place in a file"},
      {"a channel message cut short", header(0, 1) + chunk("MTrk", std::string("\x00\x90\x3C", 3)),
       "a channel message is cut short"},
  };
  // Comparing the optionals whole checks both ways at once: an accepted file must give no fault,
  // and a refused one must give its own fault and not merely some fault.
  for (const Row& row : rows) EXPECT_EQ(midiFileFault(row.bytes), row.fault) << row.name;
}

}  // namespace
}  // namespace zax
