#include "persons/Person.h"

namespace zax {

std::string effectiveGender(const std::string& gender) { return gender.empty() ? "M" : gender; }

Person personInMemory(const ConversationState& state, const std::string& name) {
  Person person;
  person.name = name;
  person.gender = effectiveGender(state.text(Slot::gender));
  loadMoodCounters(state, person);
  person.favouriteTopic = state.text(Slot::favouriteTopic);
  return person;
}

void storePerson(ConversationState& state, const Person& person) {
  state.set(Slot::gender, person.gender);
  storeMoodCounters(person, state);
  state.set(Slot::favouriteTopic, person.favouriteTopic);
}

}  // namespace zax
