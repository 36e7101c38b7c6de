/*
 * Copies the mood counters between the state's slots and a press's numbers; a counter missing from
 * kMoodCounters would be skipped both ways.
 */
#include "engine/MoodCounters.h"

namespace zax {

void loadMoodCounters(const ConversationState& state, MoodCounters& counters) {
  for (const auto& counter : kMoodCounters) counters.*counter.value = state.number(counter.slot);
}

void storeMoodCounters(const MoodCounters& counters, ConversationState& state) {
  for (const auto& counter : kMoodCounters) state.setNumber(counter.slot, counters.*counter.value);
}

}  // namespace zax
