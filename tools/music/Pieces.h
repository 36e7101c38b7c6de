#pragma once
// Our three pieces of music, written out as note tables.

#include <vector>

#include "StandardMidiFile.h"

namespace zax::music {

/// "ZAX1.MID": long and calm, played while the program list is built.
Piece walkMusic();

/// "ZAX2.MID": the main menu's theme.
Piece menuTheme();

/// "zax3.mid": a short tune that opens the help.
Piece helpTune();

/// The three pieces in the order above.
std::vector<Piece> allPieces();

}  // namespace zax::music
