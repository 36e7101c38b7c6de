#pragma once
// The knowledge file: a sequence of records of three lines each (kind,
// trigger, reply), Windows-1252 text with no header. Lines are written with
// CR LF and read with CR LF or a bare LF. LEARN.DAT, the read-only add-in
// MOREKNOW.zx and the editor's working copy LEARNTMP.TMP share the layout.

#include <string>
#include <string_view>

namespace zax {

inline constexpr std::string_view kLearnFileName = "LEARN.DAT";
inline constexpr std::string_view kMoreKnowledgeFileName = "MOREKNOW.zx";
inline constexpr std::string_view kWorkingCopyName = "LEARNTMP.TMP";

/// Kind lines as written: a phrase record answers any line that holds its
/// trigger, a sentence record only the line that equals it.
inline constexpr std::string_view kPhraseKind = "True";
inline constexpr std::string_view kSentenceKind = "False";

/// A record's three lines as read, without their line ends.
struct RecordView {
  std::string_view kind;
  std::string_view trigger;
  std::string_view reply;
};

enum class RecordKind { phrase, sentence, other };

/// How the lookup and the editor read a kind line: its first item under the
/// comma-separated field rules (so "True" in quotes counts as True) must
/// read "True" or "False"; anything else is `other`.
RecordKind lookupKind(std::string_view kindLine);

/// Walks the complete records of a file's bytes in order. A last line
/// without its line end still counts; one or two lines left over at the end
/// that do not make a whole record are never returned.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : rest_(bytes) {}
  /// The next complete record; false at the end.
  bool next(RecordView& record);

 private:
  bool nextLine(std::string_view& line);
  std::string_view rest_;
};

/// Appends the record's three lines, each ended by CR LF, to `out`; a line
/// feed inside a field is written as a blank.
void appendRecord(std::string& out, std::string_view kind, std::string_view trigger,
                  std::string_view reply);

}  // namespace zax
