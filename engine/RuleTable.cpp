/*
 * Tests a trigger's keywords on a plain string view, for callers without an IndexedText.
 */
#include "engine/RuleTable.h"

namespace zax {

bool triggers(const Trigger& trigger, std::string_view sentence) {
  switch (trigger.match) {
    case Match::whole:
      return sentence == trigger.keywords[0];
    case Match::any:
      for (auto keyword : trigger.keywords) {
        if (!keyword.empty() && findKeyword(sentence, keyword)) return true;
      }
      return false;
    case Match::all:
      for (auto keyword : trigger.keywords) {
        if (!keyword.empty() && !findKeyword(sentence, keyword)) return false;
      }
      // Empty places are skipped, so a trigger with no keywords fires here.
      return true;
  }
  return false;
}

}  // namespace zax
