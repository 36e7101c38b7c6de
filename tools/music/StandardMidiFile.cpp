#include "StandardMidiFile.h"

#include <algorithm>
#include <cstdint>

#include "MidiScore.h"

namespace zax::music {
namespace {

struct TimedEvent {
  int tick = 0;
  int order = 0;  // at one tick: set-up first, then note ends, then note starts
  std::string bytes;
};

void appendBigEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
    out += static_cast<char>((value >> shift) & 0xFF);
  }
}

void appendVariableLength(std::string& out, std::uint32_t value) {
  char groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<char>(value & 0x7F);
    value >>= 7;
  } while (value > 0);
  while (count > 1) out += static_cast<char>(groups[--count] | 0x80);
  out += groups[0];
}

std::string channelMessage(int status, int channel, int first, int second) {
  return {static_cast<char>(status | channel), static_cast<char>(first), static_cast<char>(second)};
}

std::string metaEvent(int type, const std::string& data) {
  std::string bytes{'\xFF', static_cast<char>(type)};
  appendVariableLength(bytes, static_cast<std::uint32_t>(data.size()));
  return bytes + data;
}

// The events in time order as one MTrk chunk, closed by its end-of-track event.
std::string trackChunk(std::vector<TimedEvent> events, int endTick) {
  std::stable_sort(events.begin(), events.end(), [](const TimedEvent& a, const TimedEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  events.push_back({endTick, 3, metaEvent(0x2F, "")});
  std::string body;
  int previous = 0;
  for (const auto& event : events) {
    appendVariableLength(body, static_cast<std::uint32_t>(event.tick - previous));
    body += event.bytes;
    previous = event.tick;
  }
  std::string chunk = "MTrk";
  appendBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
  return chunk + body;
}

std::string tempoTrack(const Piece& piece, int endTick) {
  std::string tempo;
  appendBigEndian(tempo, static_cast<std::uint32_t>(60'000'000 / piece.beatsPerMinute), 3);
  const std::string fourFour{4, 2, 24, 8};
  return trackChunk({{0, 0, metaEvent(0x03, piece.fileName)},
                     {0, 0, metaEvent(0x58, fourFour)},
                     {0, 0, metaEvent(0x51, tempo)}},
                    endTick);
}

std::string voiceTrack(const Voice& voice, const VoiceNotes& notes, int endTick) {
  constexpr int kProgramChange = 0xC0, kControl = 0xB0, kNoteOn = 0x90, kNoteOff = 0x80;
  constexpr int kVolume = 7, kPan = 10, kReverb = 91;
  const int channel = voice.channel;
  std::vector<TimedEvent> events = {
      {0, 0, metaEvent(0x03, voice.name)},
      {0, 0,
       std::string{static_cast<char>(kProgramChange | channel), static_cast<char>(voice.program)}},
      {0, 0, channelMessage(kControl, channel, kVolume, voice.volume)},
      {0, 0, channelMessage(kControl, channel, kPan, voice.pan)},
      {0, 0, channelMessage(kControl, channel, kReverb, voice.reverb)},
  };
  for (const auto& note : notes.notes) {
    const int sounding = std::max(1, note.lengthTicks * voice.articulationPercent / 100);
    for (int pitch : note.pitches) {
      events.push_back(
          {note.startTick, 2, channelMessage(kNoteOn, channel, pitch, voice.velocity)});
      events.push_back({note.startTick + sounding, 1, channelMessage(kNoteOff, channel, pitch, 0)});
    }
  }
  return trackChunk(std::move(events), endTick);
}

}  // namespace

std::string standardMidiFile(const Piece& piece) {
  std::vector<VoiceNotes> voices;
  int endTick = 0;
  for (const auto& voice : piece.voices) {
    voices.push_back(parseVoice(voice.notes));
    endTick = std::max(endTick, voices.back().endTick);
  }
  std::string file = "MThd";
  appendBigEndian(file, 6, 4);
  appendBigEndian(file, 1, 2);  // format 1: tracks played together
  appendBigEndian(file, static_cast<std::uint32_t>(piece.voices.size() + 1), 2);
  appendBigEndian(file, kTicksPerQuarter, 2);
  file += tempoTrack(piece, endTick);
  for (std::size_t i = 0; i < voices.size(); ++i) {
    file += voiceTrack(piece.voices[i], voices[i], endTick);
  }
  return file;
}

double pieceSeconds(const Piece& piece) {
  int endTick = 0;
  for (const auto& voice : piece.voices)
    endTick = std::max(endTick, parseVoice(voice.notes).endTick);
  return endTick * 60.0 / (piece.beatsPerMinute * kTicksPerQuarter);
}

}  // namespace zax::music
