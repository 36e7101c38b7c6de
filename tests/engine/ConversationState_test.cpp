/*
 * Exercises the conversation's numbered text slots: starting values, access by enum, number or
 * name, and the partial reset for the main menu. Each test builds its own state, so nothing
 * carries over from one to the next.
 */
#include "engine/ConversationState.h"

#include <gtest/gtest.h>

namespace zax {
namespace {

TEST(ConversationState, SlotsStartWithTheirValuesAndAreReachableByNameAndNumber) {
  ConversationState state;
  EXPECT_EQ(state.text(Slot::annoyance), "0");
  EXPECT_EQ(state.text(11), "N/A");
  EXPECT_EQ(state.text(Slot::gender), "");
  EXPECT_EQ(state.text(Slot::pendingQuestion), "-1");
  EXPECT_EQ(state.text(17), "0");
  EXPECT_EQ(slotName(14), "unkindness");
  ASSERT_TRUE(slotByName("favouriteTopic"));
  EXPECT_EQ(*slotByName("favouriteTopic"), Slot::favouriteTopic);
  EXPECT_FALSE(slotByName("nothing"));
  // Numbers 0 and 22 name no slot here and read as empty text instead of failing.
  EXPECT_EQ(state.text(0), "");
  EXPECT_EQ(state.text(22), "");
}

TEST(ConversationState, MainMenuResetClearsSlotsOneToFifteenOnly) {
  ConversationState state;
  // Filling every slot with 7 first tells the two groups apart: whatever the reset skips still
  // reads 7.
  for (int n = 1; n <= kSlotCount; ++n) state.set(n, "7");
  state.resetForMainMenu();
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14}) EXPECT_EQ(state.text(n), "0") << n;
  EXPECT_EQ(state.text(10), "");
  EXPECT_EQ(state.text(11), "N/A");
  EXPECT_EQ(state.text(12), "");
  EXPECT_EQ(state.text(15), "");
  for (int n = 16; n <= kSlotCount; ++n) EXPECT_EQ(state.text(n), "7") << n;
}

TEST(ConversationState, CountersAreDecimalText) {
  ConversationState state;
  state.setNumber(Slot::insults, 12);
  EXPECT_EQ(state.text(Slot::insults), "12");
  EXPECT_EQ(state.number(Slot::insults), 12);
}

}  // namespace
}  // namespace zax
