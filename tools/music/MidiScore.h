#pragma once
// The note tables our music is written in, and what they mean in time.
//
// A voice is a line of tokens separated by blanks. Each token is a pitch,
// a chord of pitches joined by "+", or "r" for a rest, then "/" and a
// length: w (whole), h (half), q (quarter), e (eighth), s (sixteenth), a
// trailing "." adding half again. Pitches are a letter, an optional "#" or
// "b", and an octave, with C4 the middle C (MIDI note 60). "|" marks a bar
// line for the reader and means nothing.
//
//   "E5/q G5/q C6/h | C4+E4+G4/w | r/h D5/h."

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zax::music {

/// The lengths are counted in ticks, this many to a quarter note.
inline constexpr int kTicksPerQuarter = 480;

/// One note or chord of a voice; a rest has no pitches.
struct ScoreNote {
  int startTick = 0;
  int lengthTicks = 0;
  std::vector<int> pitches;  ///< MIDI note numbers
};

/// A voice's notes in order, and where it ends.
struct VoiceNotes {
  std::vector<ScoreNote> notes;
  int endTick = 0;
};

/// A token that is not a note, rest or bar line.
class ScoreError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// The MIDI note number of a pitch name such as "C4", "F#3" or "Bb2".
int pitchNumber(std::string_view name);

/// Reads a voice written in the table notation above. Throws ScoreError.
VoiceNotes parseVoice(std::string_view text);

/// `text` `times` times over, blank-separated.
std::string repeated(std::string_view text, int times);

/// Broken chords: for each chord ("C3+G3+E4" in a blank-separated list),
/// the pattern of indexes into its pitches ("0 1 2 1", low to high), each
/// index one note of length `length` ("e"); the pattern is played over as
/// often as `patternsPerChord` says.
std::string arpeggiate(std::string_view chords, std::string_view pattern, std::string_view length,
                       int patternsPerChord);

}  // namespace zax::music
