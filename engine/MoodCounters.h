#pragma once
// The ten mood counters: how a person has treated the persona. The state
// record holds them as text in its slots; a press works on them as numbers,
// and a person file keeps them. One table ties each counter to its slot, and
// every copy between the slots and the numbers walks it.

#include "engine/ConversationState.h"

namespace zax {

/// The counters as numbers.
struct MoodCounters {
  long annoyance = 0;
  long insults = 0;
  long swears = 0;
  long hates = 0;
  long keyboardBangs = 0;
  long confusions = 0;
  long compliments = 0;
  long loves = 0;
  long feelingsShared = 0;
  long unkindness = 0;

  bool operator==(const MoodCounters&) const = default;
};

/// One counter: its slot in the state record and its field.
struct MoodCounter {
  Slot slot;
  long MoodCounters::*value;
};

/// The ten counters in the order of the person file's lines 5 to 14
/// (unkindness comes before keyboardBangs, unlike the slots).
inline constexpr MoodCounter kMoodCounters[] = {
    {Slot::annoyance, &MoodCounters::annoyance},
    {Slot::insults, &MoodCounters::insults},
    {Slot::swears, &MoodCounters::swears},
    {Slot::hates, &MoodCounters::hates},
    {Slot::unkindness, &MoodCounters::unkindness},
    {Slot::keyboardBangs, &MoodCounters::keyboardBangs},
    {Slot::confusions, &MoodCounters::confusions},
    {Slot::compliments, &MoodCounters::compliments},
    {Slot::loves, &MoodCounters::loves},
    {Slot::feelingsShared, &MoodCounters::feelingsShared},
};

/// Reads every counter slot of `state` as a number into `counters`.
void loadMoodCounters(const ConversationState& state, MoodCounters& counters);
/// Writes every counter of `counters` into its slot of `state` as decimal text.
void storeMoodCounters(const MoodCounters& counters, ConversationState& state);

}  // namespace zax
