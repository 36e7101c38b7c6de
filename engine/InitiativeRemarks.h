#pragma once
// The persona taking the initiative: a random remark, opened by a
// change-of-subject line when it stands in for a reply no rule gave.

#include "engine/Press.h"

namespace zax {

/// Sets passReply to a random remark ("@@..."), and the topic key the remark
/// names; clears changeSubjectRequested after using it.
void makeInitiativeRemark(Press& press);

}  // namespace zax
