/*
 * Runs one matcher over the add-in and then the learned file, both writing into the same match, so
 * a learned record overrides an add-in one.
 */
#include "knowledge/KnowledgeLookup.h"

#include "knowledge/KnowledgeFile.h"

namespace zax {

std::string KnowledgeLookup::lookUp(Press& press, std::string_view line, std::string reply) {
  if (!press.host.knowledgeFiles()) return reply;
  const TriggerMatcher matcher(withoutEndMarks(line));
  // The match outlives the call and a scan only ever sets found, so an earlier answer would
  // otherwise be given again.
  match_.found = false;
  std::string_view answeredBy;

  if (const auto addIn = findAsset(press.config.folders, kMoreKnowledgeFileName)) {
    if (scanner_.scan(*addIn, matcher, match_)) answeredBy = kMoreKnowledgeFileName;
  }
  // A fact learned from this very sentence must not answer it at once.
  if (press.state.learnedNotice) {
    // Cleared on use: the next lookup reads the learned file again.
    press.state.learnedNotice = false;
  } else if (scanner_.scan(press.config.folders.working / kLearnFileName, matcher, match_)) {
    answeredBy = kLearnFileName;
  }

  if (!match_.found) return reply;
  press.fired("knowledge", std::string(answeredBy) + " " + std::to_string(match_.record));
  return "@@" + match_.reply;
}

}  // namespace zax
