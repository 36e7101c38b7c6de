/*
 * Cleans both taught texts the same way, appends them to the learned file as one record and hands
 * the cleaned texts back with the outcome.
 */
#include "knowledge/Teaching.h"

#include "base/Text.h"
#include "base/TextFiles.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/TriggerMatcher.h"

namespace zax {

std::string taughtText(std::string_view text) {
  const std::string clean = upperTrim(text);
  return std::string(withoutEndMarks(clean));
}

TaughtRecord teachReplyRecord(const std::filesystem::path& workingFolder,
                              std::string_view userTypes, std::string_view zaxTypes,
                              TaughtKind kind) {
  TaughtRecord taught{taughtText(userTypes), taughtText(zaxTypes)};
  // All three lines go out in one append, since a partial record would shift every later one.
  std::string lines;
  appendRecord(lines, kind == TaughtKind::phrase ? kPhraseKind : kSentenceKind, taught.sentence,
               taught.reply);
  // An error code tests true on failure, hence the negation.
  taught.stored = !appendFileBytes(workingFolder / kLearnFileName, lines);
  return taught;
}

}  // namespace zax
