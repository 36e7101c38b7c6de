// An utterance's events held back until its listener hears them.

#include "SoundEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace cliptalk {
namespace {

using Kind = SoundEvent::Kind;

TEST(HeardScheduleTest, EachEventIsToldOnceItsSoundIsHeard) {
  std::vector<SoundEvent> told;
  HeardSchedule schedule([&told](const SoundEvent& event) { told.push_back(event); });
  schedule.begin(7);
  schedule.addWord(0, 0, 5);
  schedule.addWord(1000, 6, 3);
  schedule.addWord(2000, 10, 4);

  schedule.heard(0);  // queued, not yet heard
  EXPECT_TRUE(told.empty());
  schedule.heard(1);
  EXPECT_EQ(told, (std::vector<SoundEvent>{{Kind::started, 7}, {Kind::word, 7, 0, 5}}));
  schedule.heard(1000);  // the second word begins at sample 1000, not heard yet
  EXPECT_EQ(told.size(), 2u);
  schedule.heard(1500);
  EXPECT_EQ(told.back(), (SoundEvent{Kind::word, 7, 6, 3}));
  schedule.end(true);  // cut off before the third word was heard
  EXPECT_EQ(told.back(), (SoundEvent{Kind::ended, 7, 0, 0, true}));
  EXPECT_EQ(told.size(), 4u);

  // The next text's words are told from its first.
  told.clear();
  schedule.begin(8);
  schedule.addWord(0, 0, 2);
  schedule.addWord(500, 3, 4);
  schedule.heard(600);
  EXPECT_EQ(told, (std::vector<SoundEvent>{
                      {Kind::started, 8}, {Kind::word, 8, 0, 2}, {Kind::word, 8, 3, 4}}));
}

TEST(HeardScheduleTest, ASoundNeverHeardTellsNothing) {
  std::vector<SoundEvent> told;
  HeardSchedule schedule([&told](const SoundEvent& event) { told.push_back(event); });
  schedule.begin(3);
  schedule.addWord(0, 0, 2);
  schedule.end(true);
  schedule.begin(4);
  schedule.heard(10);
  schedule.end(false);
  EXPECT_EQ(told, (std::vector<SoundEvent>{{Kind::started, 4}, {Kind::ended, 4, 0, 0, false}}));
}

}  // namespace
}  // namespace cliptalk
