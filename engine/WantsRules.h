#pragma once
// I NEED and I WANT, and the rude or friendly phrases after them.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// I NEED / I WANT and the rude or friendly phrases after them.
void wantsRules(Press& press);

// The rows of each group in their order, for the sample walk.
std::span<const GroupRule> wantsTable();        ///< after I NEED or I WANT
std::span<const GroupRule> wantsRemarkTable();  ///< whatever was wanted

}  // namespace zax
