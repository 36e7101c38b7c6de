#pragma once
// The question rules' own table, then the sums and the remarks a rude user
// gets now and then.

#include <span>

#include "engine/Press.h"
#include "engine/RuleGroup.h"

namespace zax {

/// The question rules' own table, the sums and the rude remarks.
void questionRules(Press& press);
/// Now and then, to a user who was rude, a remark about it.
void rudeRemark(Press& press);

/// The rows in their order, for the sample walk.
std::span<const GroupRule> questionTable();

}  // namespace zax
