#include "knowledge/KnowledgeLookup.h"

namespace zax {

// The knowledge files arrive with their own change; until then nothing matches.
std::string KnowledgeLookup::lookUp(Press&, std::string_view, std::string reply) { return reply; }

}  // namespace zax
