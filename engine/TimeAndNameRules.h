#pragma once
// The time, the date, the user's name and its change.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// The time, the date, the user's name and its change.
void timeAndNameRules(Press& press);

/// The rows in their order, for the sample walk.
std::span<const GroupRule> timeAndNameTable();

}  // namespace zax
