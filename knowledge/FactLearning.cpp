#include "knowledge/FactLearning.h"

namespace zax {

// Fact learning arrives with the knowledge files; until then nothing is learned.
std::string learnFact(Press&) { return {}; }

}  // namespace zax
