#include "MidiScore.h"

#include <cctype>
#include <charconv>

namespace zax::music {
namespace {

// Semitones above C of the seven letter names.
int letterSemitone(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

struct LengthName {
  char name;
  int ticks;
};

constexpr LengthName kLengths[] = {
    {'w', 4 * kTicksPerQuarter}, {'h', 2 * kTicksPerQuarter}, {'q', kTicksPerQuarter},
    {'e', kTicksPerQuarter / 2}, {'s', kTicksPerQuarter / 4},
};

int lengthTicks(std::string_view name) {
  if (name.empty() || name.size() > 2 || (name.size() == 2 && name[1] != '.')) return -1;
  for (const auto& length : kLengths) {
    if (length.name == name[0]) return name.size() == 2 ? length.ticks * 3 / 2 : length.ticks;
  }
  return -1;
}

std::vector<std::string_view> splitBlanks(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::vector<std::string_view> split(std::string_view text, char mark) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find(mark, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

int pitchNumber(std::string_view name) {
  if (name.size() < 2) throw ScoreError("not a pitch: \"" + std::string(name) + "\"");
  int semitone = letterSemitone(name[0]);
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  int octave = -2;
  const auto [end, error] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
  const int number = (octave + 1) * 12 + semitone;
  if (letterSemitone(name[0]) < 0 || error != std::errc() || end != name.data() + name.size() ||
      number < 0 || number > 127) {
    throw ScoreError("not a pitch: \"" + std::string(name) + "\"");
  }
  return number;
}

VoiceNotes parseVoice(std::string_view text) {
  VoiceNotes voice;
  for (const auto token : splitBlanks(text)) {
    if (token == "|") continue;
    const auto slash = token.find('/');
    if (slash == std::string_view::npos) {
      throw ScoreError("no length in \"" + std::string(token) + "\"");
    }
    const int ticks = lengthTicks(token.substr(slash + 1));
    if (ticks < 0) throw ScoreError("not a length in \"" + std::string(token) + "\"");
    ScoreNote note{voice.endTick, ticks, {}};
    const auto sound = token.substr(0, slash);
    if (sound != "r") {
      try {
        for (const auto pitch : split(sound, '+')) note.pitches.push_back(pitchNumber(pitch));
      } catch (const ScoreError& error) {
        throw ScoreError(std::string(error.what()) + " in \"" + std::string(token) + "\"");
      }
    }
    voice.endTick += ticks;
    voice.notes.push_back(std::move(note));
  }
  return voice;
}

std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) {
    if (!result.empty()) result += ' ';
    result += text;
  }
  return result;
}

std::string arpeggiate(std::string_view chords, std::string_view pattern, std::string_view length,
                       int patternsPerChord) {
  const auto steps = splitBlanks(pattern);
  std::string result;
  for (const auto chord : splitBlanks(chords)) {
    if (chord == "|") continue;
    const auto pitches = split(chord, '+');
    for (int round = 0; round < patternsPerChord; ++round) {
      for (const auto step : steps) {
        const std::size_t index = static_cast<std::size_t>(step[0] - '0');
        if (step.size() != 1 || index >= pitches.size()) {
          throw ScoreError("pattern step " + std::string(step) + " is not in " +
                           std::string(chord));
        }
        if (!result.empty()) result += ' ';
        result += std::string(pitches[index]) + "/" + std::string(length);
      }
    }
  }
  return result;
}

}  // namespace zax::music
