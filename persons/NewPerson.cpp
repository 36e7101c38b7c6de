#include "persons/NewPerson.h"

#include "base/Keywords.h"
#include "base/Text.h"

namespace zax {

std::string_view genderText(Gender gender) { return gender == Gender::female ? "F" : "M"; }

std::optional<NewPersonName> chooseNewPersonName(std::string_view answer, Gender gender) {
  NewPersonName result{upperTrim(answer), ""};
  if (gender == Gender::male && result.name.empty()) return std::nullopt;
  if (result.name.size() < 2) {
    result.message = "Your name is ANONYMOUS.";
    result.name = "ANONYMOUS";
  }
  // Only the persona's default name counts here, not one the user gave it.
  // The name is searched from its first 200 start positions.
  const auto position = result.name.find("ZAX");
  if (position != std::string::npos && position < 200) {
    if (gender == Gender::male) {
      result.message = "That can't be your name.  THAT'S MY NAME!  I'll call you VEK.";
      result.name = "VEK";
    } else {
      result.message = "That can't be your name.  THAT'S MY NAME!  I'll call you VEKA.";
      result.name = "VEKA";
    }
  }
  return result;
}

}  // namespace zax
