#pragma once
// The teach window's OK: one taught record appended to LEARN.DAT.

#include <filesystem>
#include <string>
#include <string_view>

namespace zax {

enum class TaughtKind { sentence, phrase };

/// What OK stored.
struct TaughtRecord {
  std::string sentence;  ///< the trigger as stored
  std::string reply;     ///< teachReply: what the chat display shows afterwards
  bool stored = false;   ///< false when LEARN.DAT could not be written
};

/// A taught text as stored: upper case, blanks at both ends dropped, then
/// ".", "?" and "!" removed from its end until none is last.
std::string taughtText(std::string_view text);

/// teachReplyRecord: appends the record (kind "True" for a phrase, "False"
/// for a sentence, the sentence, the reply) to LEARN.DAT in `workingFolder`,
/// creating it when missing. A failed write stores nothing and is not
/// shown; the reply is given back all the same.
TaughtRecord teachReplyRecord(const std::filesystem::path& workingFolder,
                              std::string_view userTypes, std::string_view zaxTypes,
                              TaughtKind kind);

}  // namespace zax
