#include "engine/KnowledgeLookup.h"

#include "knowledge/KnowledgeFile.h"

namespace zax {

void KnowledgeLookup::startLine(std::string_view line) {
  line_.assign(withoutEndMarks(line));
  matcher_.reset();
  addInLookedFor_ = false;
  learnFileLookedAt_ = false;
  for (KnownFile* known : {&addIn_, &learned_}) {
    known->answered = false;
    // A file changed a moment before it was read may change again within the
    // same tick of its clock, unseen by its stamp: the next line reads it again.
    if (!known->settled) known->stamp.reset();
  }
}

const std::filesystem::path& KnowledgeLookup::learnPath(const std::filesystem::path& working) {
  if (learnFolder_ != working.native()) {
    learnFolder_ = working.native();
    learnPath_ = working / kLearnFileName;
  }
  return learnPath_;
}

const TriggerMatcher& KnowledgeLookup::matcher() {
  if (!matcher_) matcher_.emplace(line_);
  return *matcher_;
}

const KnowledgeMatch* KnowledgeLookup::answer(KnownFile& known, const FoundFile& file) {
  if (known.path.native() != file.path.native() || known.stamp != file.stamp) {
    known.path = file.path;
    known.stamp = file.stamp;
    known.answered = false;
    known.bytesKept = false;
    known.settled = true;  // a large file is scanned from the disk at each line anyway
    std::error_code error;
    if (file.stamp.size <= kKeptFileSize) {
      const std::int64_t readAt = readClock();
      auto bytes = readFileBytes(file.path, error, kKnowledgeFileLimit);
      if (!bytes) {
        known.stamp.reset();
        return nullptr;
      }
      known.bytes = std::move(*bytes);
      known.bytesKept = true;
      known.settled = isSettled(file.stamp, readAt, stampClockOf(file.path, file.stamp));
    }
  }
  if (!known.answered) {
    if (known.bytesKept) {
      known.match = memoryScanner_.scan(known.bytes, matcher()).match;
    } else {
      known.match.found = false;
      fileScanner_.scan(file.path, matcher(), known.match);
    }
    known.answered = true;
  }
  return known.match.found ? &known.match : nullptr;
}

std::string KnowledgeLookup::lookUp(Press& press, std::string reply) {
  if (!press.chat.knowledgeFiles) return reply;
  const KnowledgeMatch* match = nullptr;
  std::string_view answeredBy;

  if (!addInLookedFor_) {
    addInFile_ = finder_.findAsset(press.config.folders, kMoreKnowledgeFileName);
    addInLookedFor_ = true;
  }
  if (addInFile_ && (match = answer(addIn_, *addInFile_))) answeredBy = kMoreKnowledgeFileName;

  // A fact learned from this very sentence must not answer it at once; the
  // next sentence looks at the grown file.
  if (press.state.learnedNotice) {
    press.state.learnedNotice = false;
    learnFileLookedAt_ = false;
  } else {
    if (!learnFileLookedAt_) {
      const auto stamp = fileStamp(learnPath(press.config.folders.working));
      learnFile_.reset();
      if (stamp && stamp->regular) learnFile_ = FoundFile{learnPath_, *stamp};
      learnFileLookedAt_ = true;
    }
    if (learnFile_) {
      if (const auto* learned = answer(learned_, *learnFile_)) {
        match = learned;
        answeredBy = kLearnFileName;
      }
    }
  }

  if (!match) return reply;
  press.fired("knowledge", std::string(answeredBy) + " " + std::to_string(match->record));
  return "@@" + match->reply;
}

}  // namespace zax
