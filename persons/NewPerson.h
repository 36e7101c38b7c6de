#pragma once
// The name rules of a new person, as the new-person window applies them to
// the answer of its "WHAT IS YOUR NAME?" box.

#include <optional>
#include <string>
#include <string_view>

namespace zax {

enum class Gender { male, female };

/// The gender's slot text, "M" or "F".
std::string_view genderText(Gender gender);

/// The name a new person starts with, and the message shown on the way.
struct NewPersonName {
  std::string name;
  std::string message;  ///< "" when none is shown
};

/// Applies the name rules to the typed answer: trimmed and upper-cased; a
/// male person with an empty answer is not started (nothing); a name shorter
/// than 2 characters becomes ANONYMOUS; a name holding the persona's default
/// name ZAX becomes VEK (male) or VEKA (female).
std::optional<NewPersonName> chooseNewPersonName(std::string_view answer, Gender gender);

}  // namespace zax
