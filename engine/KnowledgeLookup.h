#pragma once
// Looking a sentence's reply up in the knowledge files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/DataFiles.h"
#include "base/TextFiles.h"
#include "engine/Press.h"
#include "knowledge/KnowledgeScanner.h"
#include "knowledge/SplitScanner.h"
#include "knowledge/TriggerMatcher.h"

namespace zax {

/// Scans MOREKNOW.zx and then LEARN.DAT for records that answer the line.
/// One object lives with the engine. Every press sees the files as they
/// are: each is looked at once a press, and LEARN.DAT again after the press
/// itself added a fact to it. A file is read again only when its stamp
/// changed, and scanned once per typed line: all sentences of a line get
/// the same answer from the same file, so a sentence costs the same however
/// long its line.
class KnowledgeLookup {
 public:
  /// Starts the lookups of one typed line (upper-cased and trimmed); the
  /// sentences of the press are all answered from this whole line.
  void startLine(std::string_view line);

  /// lookUpKnowledge for the current sentence: `reply`, or "@@" + the reply
  /// of the last matching record. Does nothing while "Use Knowledge Files"
  /// is unticked; skips LEARN.DAT once after a fact was learned, clearing
  /// learnedNotice.
  std::string lookUp(Press& press, std::string reply);

  /// Files up to this size are kept in memory between sentences.
  static constexpr std::uint64_t kKeptFileSize = KnowledgeScanner::kBlockSize;

 private:
  /// What was last read of one knowledge file.
  struct KnownFile {
    std::filesystem::path path;
    std::optional<FileStamp> stamp;  ///< set while what is kept may be used again
    bool settled = true;             ///< no later change can share the stamp read
    bool bytesKept = false;
    std::string bytes;      ///< the content of a small file
    bool answered = false;  ///< `match` answers the current line
    KnowledgeMatch match;
  };

  /// The last record of `file` that answers the line, if any.
  const KnowledgeMatch* answer(KnownFile& known, const FoundFile& file);
  const TriggerMatcher& matcher();
  /// LEARN.DAT in the working folder `working`.
  const std::filesystem::path& learnPath(const std::filesystem::path& working);

  std::string line_;
  std::optional<TriggerMatcher> matcher_;  ///< built on the first scan of a line
  DataFileFinder finder_;
  bool addInLookedFor_ = false;  ///< in this press
  std::optional<FoundFile> addInFile_;
  bool learnFileLookedAt_ = false;  ///< since the press began or last added to it
  std::optional<FoundFile> learnFile_;
  std::string learnFolder_;  ///< the working folder learnPath_ lies in
  std::filesystem::path learnPath_;
  KnownFile addIn_;
  KnownFile learned_;
  KnowledgeScanner memoryScanner_;
  SplitScanner fileScanner_;
};

}  // namespace zax
