#pragma once
// A piece of music as note tables, and the Standard MIDI File it makes.

#include <string>
#include <vector>

namespace zax::music {

/// One instrument's part: a General MIDI program on a channel, written in
/// the note tables of MidiScore.h.
struct Voice {
  std::string name;
  int channel = 0;               ///< 0 to 15; 9 is the percussion channel
  int program = 0;               ///< General MIDI program, 0 to 127
  int volume = 100;              ///< channel volume, 0 to 127
  int pan = 64;                  ///< 0 left, 64 middle, 127 right
  int reverb = 40;               ///< reverb send, 0 to 127
  int velocity = 80;             ///< how hard every note is struck
  int articulationPercent = 95;  ///< how much of its length a note sounds
  std::string notes;
};

struct Piece {
  std::string fileName;
  int beatsPerMinute = 120;  ///< quarter notes a minute; 4/4 time throughout
  std::vector<Voice> voices;
};

/// The bytes of the piece as a Standard MIDI File of format 1: a tempo
/// track, then one track a voice. Throws ScoreError on a bad note table.
std::string standardMidiFile(const Piece& piece);

/// How long the piece plays, from its first tick to the end of its longest voice.
double pieceSeconds(const Piece& piece);

}  // namespace zax::music
