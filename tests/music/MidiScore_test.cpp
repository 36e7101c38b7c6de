#include "MidiScore.h"

#include <gtest/gtest.h>

namespace zax::music {
namespace {

TEST(MidiScore, PitchNamesAreMidiNumbersWithMiddleCAtSixty) {
  struct Row {
    const char* name;
    int number;
  };
  const Row rows[] = {{"C4", 60},  {"A4", 69}, {"F#3", 54}, {"Bb2", 46}, {"B3", 59},
                      {"Cb4", 59}, {"C-1", 0}, {"G9", 127}, {"C6", 84}};
  for (const auto& row : rows) EXPECT_EQ(pitchNumber(row.name), row.number) << row.name;
}

TEST(MidiScore, AVoiceIsNotesChordsAndRestsLaidEndToEnd) {
  const auto voice = parseVoice("C4/q E4+G4/h. | r/e D5/s  A3/w");
  ASSERT_EQ(voice.notes.size(), 5u);
  const int q = kTicksPerQuarter;
  struct Row {
    int start;
    int length;
    std::vector<int> pitches;
  };
  const Row expected[] = {{0, q, {60}},
                          {q, 3 * q, {64, 67}},
                          {4 * q, q / 2, {}},
                          {4 * q + q / 2, q / 4, {74}},
                          {4 * q + q / 2 + q / 4, 4 * q, {57}}};
  for (std::size_t i = 0; i < voice.notes.size(); ++i) {
    EXPECT_EQ(voice.notes[i].startTick, expected[i].start) << "note " << i;
    EXPECT_EQ(voice.notes[i].lengthTicks, expected[i].length) << "note " << i;
    EXPECT_EQ(voice.notes[i].pitches, expected[i].pitches) << "note " << i;
  }
  EXPECT_EQ(voice.endTick, 8 * q + q / 2 + q / 4);
}

TEST(MidiScore, TyposInATableAreRefusedWithTheToken) {
  const char* rows[] = {"C4", "C4/x", "H4/q", "C/q", "C4/q..", "C4+/q", "C10/q", "Eb4/hh"};
  for (const char* row : rows) {
    try {
      parseVoice(std::string("D4/q ") + row);
      ADD_FAILURE() << row << " was taken";
    } catch (const ScoreError& error) {
      EXPECT_NE(std::string(error.what()).find(row), std::string::npos) << error.what();
    }
  }
}

TEST(MidiScore, ArpeggiosWalkEachChordByThePattern) {
  EXPECT_EQ(arpeggiate("C3+E3+G3 | A2+C3", "0 1 0", "e", 1), "C3/e E3/e C3/e A2/e C3/e A2/e");
  EXPECT_EQ(arpeggiate("C3+E3", "1 0", "s", 2), "E3/s C3/s E3/s C3/s");
  EXPECT_THROW(arpeggiate("C3+E3", "0 2", "e", 1), ScoreError);
  EXPECT_EQ(repeated("C4/q", 3), "C4/q C4/q C4/q");
}

}  // namespace
}  // namespace zax::music
