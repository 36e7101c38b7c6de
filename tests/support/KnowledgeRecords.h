#pragma once
// Knowledge files for tests, written the way the program writes them.

#include <initializer_list>
#include <string>

#include "knowledge/KnowledgeFile.h"

namespace zax::test {

/// The records as file bytes: three lines each, ended by CR LF.
inline std::string recordsText(std::initializer_list<RecordView> records) {
  std::string bytes;
  for (const RecordView& record : records) {
    appendRecord(bytes, record.kind, record.trigger, record.reply);
  }
  return bytes;
}

}  // namespace zax::test
