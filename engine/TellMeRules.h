#pragma once
// TELL ME ... ABOUT: what the persona tells about itself and its world.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// TELL ME ... ABOUT; TELL ME SOMETHING gives an initiative remark and
/// returns toLookup.
Next tellMeRules(Press& press);

/// The rows in their order, for the sample walk.
std::span<const GroupRule> tellMeAboutTable();

}  // namespace zax
