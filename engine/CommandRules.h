#pragma once
// Program commands (RUN ..., I WANT TO PLAY ...) and the question phrases
// (WHO IS ..., WHERE IS ...) that echo the rest of the sentence.

#include "engine/Press.h"

namespace zax {

/// Leaves the pass's reply in commandReply ("" when nothing matched); may
/// start a program through the host.
void answerCommandOrQuestion(Press& press);

}  // namespace zax
