#pragma once
// Looking a sentence's reply up in the knowledge files.

#include <string>
#include <string_view>

#include "engine/Press.h"
#include "knowledge/SplitScanner.h"

namespace zax {

/// Scans MOREKNOW.zx and then LEARN.DAT for records that answer the line.
/// One object lives with the engine so that its read buffer is reused.
class KnowledgeLookup {
 public:
  /// lookUpKnowledge: the sentence reply, or "@@" + the reply of the last
  /// matching record. `line` is the whole typed line, upper-cased and
  /// trimmed. Does nothing while "Use Knowledge Files" is unticked; skips
  /// LEARN.DAT once after a fact was learned, clearing learnedNotice.
  std::string lookUp(Press& press, std::string_view line, std::string reply);

 private:
  SplitScanner scanner_;
  KnowledgeMatch match_;  ///< kept so that its reply text keeps its room
};

}  // namespace zax
