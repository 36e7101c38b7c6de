#include "Pieces.h"

#include <string>

#include "MidiScore.h"

namespace zax::music {
namespace {

// General MIDI programs (counted from 0) and the percussion channel.
constexpr int kCelesta = 8, kElectricPiano = 4, kFingeredBass = 33, kAcousticBass = 32;
constexpr int kHarp = 46, kStrings = 48, kFlute = 73, kVibraphone = 11, kWarmPad = 89;
constexpr int kPercussionChannel = 9;

std::string join(std::initializer_list<std::string> parts) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += " | ";
    text += part;
  }
  return text;
}

// ---------------------------------------------------------------------------
// ZAX1.MID, F major, slow: a harp turning over warm chords while a flute and
// later a vibraphone sing two long phrases. Sections: intro, A, A with the
// flute, B with the flute, A with the vibraphone, B, A with the flute, outro.

constexpr const char* kWalkChordsA =
    "F2+C3+F3+A3 D2+A2+D3+F3 Bb1+F2+Bb2+D3 C2+G2+C3+E3 "
    "F2+C3+F3+A3 A1+E2+A2+C3 Bb1+F2+Bb2+D3 C2+G2+C3+E3";
constexpr const char* kWalkChordsB =
    "Bb1+F2+Bb2+D3 F2+C3+F3+A3 G1+D2+G2+Bb2 D2+A2+D3+F3 "
    "Bb1+F2+Bb2+D3 F2+C3+F3+A3 G1+D2+G2+Bb2 C2+G2+C3+E3";
constexpr const char* kWalkChordsIntro = "F2+C3+F3+A3 Bb1+F2+Bb2+D3 F2+C3+F3+A3 C2+G2+C3+E3";
constexpr const char* kWalkChordsOutro = "F2+C3+F3+A3 Bb1+F2+Bb2+D3 C2+G2+C3+E3 F2+C3+F3+A3";

constexpr const char* kWalkPadA =
    "F3+A3+C4/w D3+F3+A3/w D3+F3+Bb3/w E3+G3+C4/w "
    "F3+A3+C4/w E3+A3+C4/w D3+F3+Bb3/w E3+G3+C4/w";
constexpr const char* kWalkPadB =
    "D3+F3+Bb3/w F3+A3+C4/w D3+G3+Bb3/w D3+F3+A3/w "
    "D3+F3+Bb3/w F3+A3+C4/w D3+G3+Bb3/w E3+G3+C4/w";
constexpr const char* kWalkPadIntro = "F3+A3+C4/w D3+F3+Bb3/w F3+A3+C4/w E3+G3+C4/w";
constexpr const char* kWalkPadOutro = "F3+A3+C4/w D3+F3+Bb3/w E3+G3+C4/w F3+A3+C4/w";

constexpr const char* kWalkTuneA =
    "C5/h A4/q C5/q | D5/h. A4/q | F5/h D5/q Bb4/q | C5/w | "
    "A4/h C5/q F5/q | E5/h. C5/q | D5/q C5/q Bb4/q D5/q | C5/h G4/h";
constexpr const char* kWalkTuneB =
    "D5/h F5/h | C5/h. A4/q | Bb4/q C5/q D5/q G5/q | F5/h. D5/q | "
    "Bb4/h D5/h | C5/h A4/h | G4/q Bb4/q D5/q E5/q | C5/w";
constexpr const char* kEightBarsRest = "r/w r/w r/w r/w r/w r/w r/w r/w";
constexpr const char* kFourBarsRest = "r/w r/w r/w r/w";

// The harp breaks each chord into eighths, up and back down.
std::string walkHarp(const char* chords) { return arpeggiate(chords, "0 1 2 3 2 3 2 1", "e", 1); }

}  // namespace

Piece walkMusic() {
  Piece piece{"ZAX1.MID", 66, {}};
  const std::string harp =
      join({walkHarp(kWalkChordsIntro), walkHarp(kWalkChordsA), walkHarp(kWalkChordsA),
            walkHarp(kWalkChordsB), walkHarp(kWalkChordsA), walkHarp(kWalkChordsB),
            walkHarp(kWalkChordsA), arpeggiate(kWalkChordsOutro, "0 1 2 3 2 3 2 1", "e", 1)});
  const std::string pad = join({kWalkPadIntro, kWalkPadA, kWalkPadA, kWalkPadB, kWalkPadA,
                                kWalkPadB, kWalkPadA, kWalkPadOutro});
  const std::string flute = join({kFourBarsRest, kEightBarsRest, kWalkTuneA, kWalkTuneB,
                                  kEightBarsRest, kEightBarsRest, kWalkTuneA, "F4/w r/w r/w r/w"});
  const std::string vibes =
      join({kFourBarsRest, kEightBarsRest, kEightBarsRest, kEightBarsRest, kWalkTuneA, kWalkTuneB,
            kEightBarsRest, "r/w r/w r/w A4+C5+F5/w"});
  piece.voices = {
      {"Harp", 0, kHarp, 104, 44, 60, 76, 100, harp},
      {"Warm pad", 1, kWarmPad, 90, 84, 80, 66, 100, pad},
      {"Flute", 2, kFlute, 110, 64, 70, 86, 92, flute},
      {"Vibraphone", 3, kVibraphone, 108, 76, 70, 88, 90, vibes},
  };
  return piece;
}

namespace {

// ---------------------------------------------------------------------------
// ZAX2.MID, C major, bright: an electric piano tune over strings, bass and a
// light beat. Sections: two bars of beat, A, B, A, a two-bar close.

constexpr const char* kThemeTuneA =
    "E5/q G5/q C6/q B5/q | A5/h E5/h | F5/q A5/q C6/q A5/q | "
    "G5/h. r/q | E5/q G5/q C6/q D6/q | E6/h C6/h | "
    "D6/q A5/q B5/q G5/q | C6/h. r/q";
constexpr const char* kThemeTuneB =
    "A5/q. G5/e F5/q C5/q | G5/q. F5/e E5/q C5/q | "
    "F5/q E5/q D5/q F5/q | G5/h D5/h | A5/q. G5/e F5/q A5/q | "
    "G5/q E5/q C5/q E5/q | D5/q F5/q B4/q D5/q | C5/h. r/q";
constexpr const char* kThemeTuneEnd = "F5/q A5/q G5/q B5/q | C6/w";

constexpr const char* kThemeStringsA =
    "G3+C4+E4/w A3+C4+E4/w F3+A3+C4/w G3+B3+D4/w "
    "G3+C4+E4/w A3+C4+E4/w A3+D4+F4/h G3+B3+D4/h G3+C4+E4/w";
constexpr const char* kThemeStringsB =
    "F3+A3+C4/w G3+C4+E4/w A3+D4+F4/w G3+B3+D4/w "
    "F3+A3+C4/w G3+C4+E4/w A3+D4+F4/h G3+B3+D4/h G3+C4+E4/w";
constexpr const char* kThemeStringsIntro = "G3+C4+E4/w G3+B3+D4/w";
constexpr const char* kThemeStringsEnd = "F3+A3+C4/h G3+B3+D4/h G3+C4+E4/w";

// The bass walks root, root, root and the fifth below in each bar.
std::string bassBar(const std::string& root, const std::string& fifth) {
  return root + "/q " + root + "/e " + root + "/e " + fifth + "/q " + root + "/q";
}

std::string themeBassA() {
  return join({bassBar("C3", "G2"), bassBar("A2", "E2"), bassBar("F2", "C2"), bassBar("G2", "D2"),
               bassBar("C3", "G2"), bassBar("A2", "E2"), "D3/q A2/q G2/q D2/q",
               bassBar("C3", "G2")});
}

std::string themeBassB() {
  return join({bassBar("F2", "C2"), bassBar("C3", "G2"), bassBar("D3", "A2"), bassBar("G2", "D2"),
               bassBar("F2", "C2"), bassBar("C3", "G2"), "D3/q A2/q G2/q D2/q",
               bassBar("C3", "G2")});
}

// Kick (C2) on one and three, snare (D2) on two and four, closed hi-hat
// (F#2) on every eighth; a crash (C#3) on the last chord.
constexpr const char* kBeatBar = "C2+F#2/e F#2/e D2+F#2/e F#2/e C2+F#2/e C2+F#2/e D2+F#2/e F#2/e";
constexpr const char* kHatsBar = "F#2/e F#2/e F#2/e F#2/e F#2/e F#2/e F#2/e F#2/e";

}  // namespace

Piece menuTheme() {
  Piece piece{"ZAX2.MID", 112, {}};
  const std::string tune = join({"r/w r/w", kThemeTuneA, kThemeTuneB, kThemeTuneA, kThemeTuneEnd});
  const std::string strings =
      join({kThemeStringsIntro, kThemeStringsA, kThemeStringsB, kThemeStringsA, kThemeStringsEnd});
  const std::string bass = join({bassBar("C3", "G2"), bassBar("G2", "D2"), themeBassA(),
                                 themeBassB(), themeBassA(), "F2/h G2/h", "C2/w"});
  const std::string beat = join({repeated(kHatsBar, 2), repeated(kBeatBar, 25), "C2+C#3/w"});
  piece.voices = {
      {"Electric piano", 0, kElectricPiano, 110, 64, 50, 92, 90, tune},
      {"Strings", 1, kStrings, 76, 40, 70, 64, 100, strings},
      {"Bass", 2, kFingeredBass, 100, 64, 20, 88, 85, bass},
      {"Drums", kPercussionChannel, 0, 80, 64, 30, 70, 50, beat},
  };
  return piece;
}

Piece helpTune() {
  // C major, five bars: a celesta runs up each chord and comes to rest.
  Piece piece{"zax3.mid", 120, {}};
  const std::string tune = join({"C5/e E5/e G5/e C6/e E6/q C6/q", "B4/e D5/e G5/e B5/e D6/q B5/q",
                                 "A4/e C5/e F5/e A5/e C6/q A5/q", "B5/q D6/q G5/h", "C6/w"});
  const std::string strings =
      join({"C4+E4+G4/w", "B3+D4+G4/w", "A3+C4+F4/w", "B3+D4+G4/w", "C4+E4+G4/w"});
  const std::string bass = join({"C3/h G2/h", "G2/h D3/h", "F2/h C3/h", "G2/w", "C2/w"});
  piece.voices = {
      {"Celesta", 0, kCelesta, 110, 70, 60, 96, 90, tune},
      {"Strings", 1, kStrings, 72, 50, 70, 60, 100, strings},
      {"Bass", 2, kAcousticBass, 96, 64, 30, 84, 90, bass},
  };
  return piece;
}

std::vector<Piece> allPieces() { return {walkMusic(), menuTheme(), helpTune()}; }

}  // namespace zax::music
