#pragma once
// Learning facts from statements of the form X IS Y.

#include <string>

#include "engine/Press.h"

namespace zax {

/// Learns the press's sentence when it states a fact: appends two phrase
/// records to LEARN.DAT, sets learnedNotice and returns the segment
/// "@(I LEARNED THAT ...)"; "" when nothing was learned (also while
/// "Use Automatic Learning" is unticked, or when LEARN.DAT cannot be
/// written, which the host is then told through fileNotWritten).
std::string learnFact(Press& press);

}  // namespace zax
