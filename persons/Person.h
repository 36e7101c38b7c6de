#pragma once
// A person as the persona remembers them: the name shown in the chat window,
// and the gender, counters and favourite topic kept in the state record.

#include <string>

#include "engine/ConversationState.h"

namespace zax {

struct Person {
  std::string name;
  std::string gender;  ///< "M" or "F"
  long annoyance = 0;
  long insults = 0;
  long swears = 0;
  long hates = 0;
  long unkindness = 0;
  long keyboardBangs = 0;
  long confusions = 0;
  long compliments = 0;
  long loves = 0;
  long feelingsShared = 0;
  std::string favouriteTopic;
};

/// One counter: its slot in the state record and its field in a Person.
struct PersonCounter {
  Slot slot;
  long Person::*value;
};

/// The ten counters in the order of the person file's lines 5 to 14
/// (unkindness comes before keyboardBangs, unlike the slots).
inline constexpr PersonCounter kPersonCounters[] = {
    {Slot::annoyance, &Person::annoyance},   {Slot::insults, &Person::insults},
    {Slot::swears, &Person::swears},         {Slot::hates, &Person::hates},
    {Slot::unkindness, &Person::unkindness}, {Slot::keyboardBangs, &Person::keyboardBangs},
    {Slot::confusions, &Person::confusions}, {Slot::compliments, &Person::compliments},
    {Slot::loves, &Person::loves},           {Slot::feelingsShared, &Person::feelingsShared},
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
