#pragma once
// Knowledge files for tests, written the way the program writes them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeScanner.h"
#include "knowledge/TriggerMatcher.h"

namespace zax::test {

/// The records as file bytes: three lines each, ended by CR LF.
inline std::string recordsText(std::initializer_list<RecordView> records) {
  std::string bytes;
  for (const RecordView& record : records) {
    appendRecord(bytes, record.kind, record.trigger, record.reply);
  }
  return bytes;
}

/// A scan's answer for `bytes` worked out the simple way: every record, one
/// at a time.
inline KnowledgeMatch simplestMatch(std::string_view bytes, std::string_view line) {
  const TriggerMatcher matcher(line);
  KnowledgeMatch match;
  RecordReader reader(bytes);
  RecordView record;
  for (std::size_t n = 1; reader.next(record); ++n) {
    if (matcher.matches(lookupKind(record.kind), record.trigger)) {
      match = {true, std::string(record.reply), n};
    }
  }
  return match;
}

}  // namespace zax::test
