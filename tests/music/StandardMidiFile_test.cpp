#include "StandardMidiFile.h"

#include <gtest/gtest.h>

#include "MidiScore.h"

namespace zax::music {
namespace {

using namespace std::string_literals;

TEST(StandardMidiFile, OneNoteMakesATempoTrackAndAVoiceTrack) {
  const Piece piece{"T", 120, {{"V", 2, 73, 100, 64, 40, 80, 50, "C4/q r/h"}}};
  const std::string expected =
      "MThd\0\0\0\6\0\1\0\2\x01\xE0"s  // format 1, two tracks, 480 ticks a quarter
      "MTrk\0\0\0\x19"s
      "\0\xFF\x03\x01T"s                 // name
      "\0\xFF\x58\x04\x04\x02\x18\x08"s  // 4/4
      "\0\xFF\x51\x03\x07\xA1\x20"s      // 500 000 microseconds a quarter
      "\x8B\x20\xFF\x2F\0"s              // ends after 1440 ticks
      "MTrk\0\0\0\x22"s
      "\0\xFF\x03\x01V"s
      "\0\xC2\x49"s                                  // program 73 on channel 2
      "\0\xB2\x07\x64\0\xB2\x0A\x40\0\xB2\x5B\x28"s  // volume, pan, reverb
      "\0\x92\x3C\x50"s                              // middle C struck
      "\x81\x70\x82\x3C\0"s                          // let go after half its 480 ticks
      "\x89\x30\xFF\x2F\0"s;  // voice ends with the tempo track, 1200 ticks on
  EXPECT_EQ(standardMidiFile(piece), expected);
  EXPECT_DOUBLE_EQ(pieceSeconds(piece), 1.5);
}

TEST(StandardMidiFile, ANoteEndsBeforeTheSamePitchIsStruckAgain) {
  const Piece piece{"T", 60, {{"V", 0, 0, 100, 64, 0, 90, 100, "E4/e E4/e"}}};
  const std::string file = standardMidiFile(piece);
  const std::string off = "\x80\x40\0"s, on = "\x90\x40\x5A"s;
  const auto secondOn = file.find(on, file.find(on) + 1);
  ASSERT_NE(secondOn, std::string::npos);
  const auto firstOff = file.find(off);
  EXPECT_LT(firstOff, secondOn);
}

}  // namespace
}  // namespace zax::music
