// Our three pieces as the build wrote them, played through FluidSynth.

#include "Pieces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/MidiFileCheck.h"
#include "support/MidiRender.h"

namespace zax::music {
namespace {

TEST(Pieces, EachFileLoadsInFluidSynthSoundsAndLastsAsIntended) {
  struct Row {
    const char* fileName;
    Piece piece;
    double shortest;  // seconds the piece is meant to last
    double longest;
  };
  const Row rows[] = {
      {"ZAX1.MID", walkMusic(), 150, 300},  // minutes of calm for the program walk
      {"ZAX2.MID", menuTheme(), 40, 90},    // the menu's theme
      {"zax3.mid", helpTune(), 5, 15},      // a short tune as the help opens
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fileName);
    EXPECT_EQ(row.piece.fileName, row.fileName);
    const double intended = pieceSeconds(row.piece);
    EXPECT_GE(intended, row.shortest);
    EXPECT_LE(intended, row.longest);

    const auto file = std::filesystem::path(OMNIZAX_BUILD_ASSETS) / row.fileName;
    const auto sound = test::renderMidi(file);
    ASSERT_TRUE(sound.loaded) << file;
    // The player ends once the last notes have died away.
    EXPECT_GE(sound.seconds(), intended);
    EXPECT_LE(sound.seconds(), intended + 10);
    EXPECT_GT(sound.rmsDecibels(), -26) << "too quiet for listening";
    EXPECT_LT(sound.peak(), 0.99f) << "loud enough to clip";
  }
}

TEST(Pieces, TheBuiltFilesAreWhatTheTablesMake) {
  for (const auto& piece : allPieces()) {
    std::ifstream in(std::filesystem::path(OMNIZAX_BUILD_ASSETS) / piece.fileName,
                     std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, standardMidiFile(piece)) << piece.fileName;
    // The music player's check takes each of them.
    EXPECT_EQ(midiFileFault(bytes), std::nullopt) << piece.fileName;
  }
}

}  // namespace
}  // namespace zax::music
