/*
 * Cuts a knowledge file's bytes into three-line records and appends new ones in the same layout.
 * RecordReader hands out views into the caller's bytes, so those bytes must outlive its records.
 */
#include "knowledge/KnowledgeFile.h"

#include "base/CommaFields.h"

namespace zax {

RecordKind lookupKind(std::string_view kindLine) {
  const std::string item = firstCommaField(kindLine);
  if (item == kPhraseKind) return RecordKind::phrase;
  if (item == kSentenceKind) return RecordKind::sentence;
  return RecordKind::other;
}

bool RecordReader::nextLine(std::string_view& line) {
  if (rest_.empty()) return false;
  const auto end = rest_.find('\n');
  line = rest_.substr(0, end);
  // Without a line feed end is npos, and end + 1 would wrap to 0: the last line would come back
  // for ever.
  rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

bool RecordReader::next(RecordView& record) {
  // Filled aside, so a file ending mid-record leaves the caller's record untouched.
  RecordView read;
  if (!nextLine(read.kind) || !nextLine(read.trigger) || !nextLine(read.reply)) {
    rest_ = {};
    return false;
  }
  record = read;
  return true;
}

void appendRecord(std::string& out, std::string_view kind, std::string_view trigger,
                  std::string_view reply) {
  for (const std::string_view line : {kind, trigger, reply}) {
    // A line feed inside a field would shift every later record by a line.
    for (const char c : line) out += c == '\n' ? ' ' : c;
    out += "\r\n";
  }
}

}  // namespace zax
