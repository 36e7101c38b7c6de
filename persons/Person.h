#pragma once
// A person as the persona remembers them: the name shown in the chat window,
// and the gender, counters and favourite topic kept in the state record.

#include <string>

#include "engine/ConversationState.h"
#include "engine/MoodCounters.h"

namespace zax {

/// The counters come from MoodCounters (kMoodCounters walks them).
struct Person : MoodCounters {
  std::string name;
  std::string gender;  ///< "M" or "F"
  std::string favouriteTopic;
};

/// The gender a person is saved and summed up with: an empty one counts as "M".
std::string effectiveGender(const std::string& gender);

/// The person in memory: `name` as the chat window shows it, the rest from
/// the state; an empty gender counts as "M".
Person personInMemory(const ConversationState& state, const std::string& name);

/// Puts a loaded person's gender, counters and favourite topic into the
/// state; every other slot stays as it is.
void storePerson(ConversationState& state, const Person& person);

}  // namespace zax
