#pragma once
// Looking a sentence's reply up in the knowledge files.

#include <string>
#include <string_view>

#include "engine/Press.h"

namespace zax {

/// Scans MOREKNOW.zx and then LEARN.DAT for records that answer the line.
/// One object lives with the engine so that its read buffer is reused.
class KnowledgeLookup {
 public:
  /// The sentence reply, or "@@" + the reply of the last matching record.
  std::string lookUp(Press& press, std::string_view line, std::string reply);
};

}  // namespace zax
