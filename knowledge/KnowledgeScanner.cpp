/*
 * Streams a stretch of a knowledge file through one reused buffer and keeps the last record that
 * matches. Each round of scan tops up the buffer, scanLines consumes the whole records in it, and
 * the unfinished tail moves to the front for the next round. Counts and offsets build up in
 * result_, which startScan must reset first and which the returned reference points to.
 */
#include "knowledge/KnowledgeScanner.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <new>

#include "base/LineEnds.h"

namespace zax {
namespace {

std::string_view withoutCarriageReturn(const char* text, std::size_t length) {
  if (length != 0 && text[length - 1] == '\r') --length;
  return {text, length};
}

// The kind line as the lookup reads it, without a call for the usual two.
RecordKind kindOf(std::string_view line) {
  if (line == kPhraseKind) return RecordKind::phrase;
  if (line == kSentenceKind) return RecordKind::sentence;
  return lookupKind(line);
}

}  // namespace

// A block of 0 would ask for no bytes, which the read loop takes for the end of the stretch.
KnowledgeScanner::KnowledgeScanner(std::size_t blockSize) : blockSize_(blockSize ? blockSize : 1) {}

bool KnowledgeScanner::reserve(std::size_t bytes, std::size_t keep) {
  // One byte more for the line end that closes a last line without one.
  if (bytes + 1 <= capacity_) return true;
  try {
    // Both arrays are allocated before either member changes, so running out of memory leaves the
    // old buffers and capacity_ in step.
    auto grownBytes = std::make_unique_for_overwrite<char[]>(bytes + 1);
    // Every byte may be a line feed, so there is an entry for each.
    auto grownEnds = std::make_unique_for_overwrite<std::uint32_t[]>(bytes + 1 + kLineEndsSlack);
    if (keep != 0) std::memcpy(grownBytes.get(), bytes_.get(), keep);
    bytes_ = std::move(grownBytes);
    lineEnds_ = std::move(grownEnds);
    capacity_ = bytes + 1;
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void KnowledgeScanner::startScan(std::uint64_t begin, std::size_t skipLines) {
  result_.match.found = false;
  result_.match.record = 0;
  result_.records = result_.lines = result_.skipped = 0;
  result_.recordsBegin = result_.recordsEnd = begin;
  skipLeft_ = skipLines;
}

const RangeScan& KnowledgeScanner::scan(std::string_view bytes, const TriggerMatcher& matcher) {
  startScan(0, 0);
  // Line ends are kept as 32-bit offsets, so larger input gives the empty result.
  if (bytes.size() >= UINT32_MAX || !reserve(bytes.size(), 0)) return result_;
  std::size_t size = bytes.size();
  if (size != 0) std::memcpy(bytes_.get(), bytes.data(), size);
  if (size != 0 && bytes_[size - 1] != '\n') bytes_[size++] = '\n';
  scanLines(size, 0, true, matcher);
  return result_;
}

const RangeScan& KnowledgeScanner::scan(std::FILE* in, const ScanRange& range,
                                        const TriggerMatcher& matcher) {
  startScan(range.begin, range.skipLines);
  if (range.begin > static_cast<std::uint64_t>(LONG_MAX) ||
      std::fseek(in, static_cast<long>(range.begin), SEEK_SET) != 0) {
    return result_;
  }

  // The min keeps the unsigned subtraction from wrapping when the end lies before the beginning;
  // such a stretch is empty.
  std::uint64_t left = range.end ? *range.end - std::min(*range.end, range.begin)
                                 : std::numeric_limits<std::uint64_t>::max();
  std::size_t window = blockSize_;     // grows only for a record longer than a block
  std::size_t size = 0;                // bytes in the buffer
  std::uint64_t offset = range.begin;  // where the buffer's first byte lies in the file
  for (;;) {
    // When memory runs out, what earlier blocks found still stands.
    if (!reserve(window, size)) break;
    // There is always free room here, so wanted is 0 only once the stretch is used up.
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(window - size, left));
    const std::size_t got = wanted == 0 ? 0 : std::fread(bytes_.get() + size, 1, wanted, in);
    if (got == 0 && std::ferror(in)) break;
    size += got;
    left -= got;
    // Only a read that brings nothing marks the end; a short read just goes round again.
    const bool atEnd = got == 0;
    if (atEnd && size != 0 && bytes_[size - 1] != '\n') bytes_[size++] = '\n';
    const std::size_t done = scanLines(size, offset, atEnd, matcher);
    if (atEnd) break;  // what is left is an unfinished record
    // A full buffer without one whole record must grow or the loop would stall. With 4-byte blocks
    // the 11 bytes of "True", "HI", "YO" and their line feeds take windows of 4, 8 and then 16.
    if (done == 0 && size == window) window *= 2;
    size -= done;
    offset += done;
    // The tail may overlap its new place, which memcpy does not allow.
    std::memmove(bytes_.get(), bytes_.get() + done, size);
  }
  return result_;
}

std::size_t KnowledgeScanner::scanLines(std::size_t size, std::uint64_t offset, bool atEnd,
                                        const TriggerMatcher& matcher) {
  const char* bytes = bytes_.get();
  const std::uint32_t* ends = lineEnds_.get();
  const std::size_t lineCount = findLineEnds(bytes, size, lineEnds_.get());
  const auto pastLine = [&](std::size_t line) { return offset + ends[line - 1] + 1; };

  // The lines to skip may run over several blocks, so skipLeft_ carries the remainder on.
  const std::size_t firstRecordLine = std::min(skipLeft_, lineCount);
  if (firstRecordLine != 0) {
    skipLeft_ -= firstRecordLine;
    result_.skipped += firstRecordLine;
    result_.recordsBegin = result_.recordsEnd = pastLine(firstRecordLine);
  }
  std::size_t line = firstRecordLine;
  for (; line + 3 <= lineCount; line += 3) {
    const std::size_t kindEnd = ends[line];
    const std::size_t triggerEnd = ends[line + 1];
    const char* trigger = bytes + kindEnd + 1;
    std::size_t triggerLength = triggerEnd - kindEnd - 1;
    triggerLength -= triggerLength != 0 && trigger[triggerLength - 1] == '\r';
    // The cheap test comes before the kind is read; a record passed over here still counts, as the
    // number comes from line.
    if (!matcher.mayMatch(trigger, triggerLength)) continue;

    const std::size_t kindStart = line == 0 ? 0 : ends[line - 1] + 1;
    const RecordKind kind = kindOf(withoutCarriageReturn(bytes + kindStart, kindEnd - kindStart));
    if (!matcher.matches(kind, {trigger, triggerLength})) continue;
    const std::size_t replyStart = triggerEnd + 1;
    const std::string_view reply =
        withoutCarriageReturn(bytes + replyStart, ends[line + 2] - replyStart);
    result_.match.found = true;
    // Copied, because the next block overwrites the buffer.
    result_.match.reply.assign(reply);
    // result_.records still holds only earlier blocks' records. With 5 of those, one skipped line
    // and line at 7, the number is 5 + 6 / 3 + 1 = 8.
    result_.match.record = result_.records + (line - firstRecordLine) / 3 + 1;
  }
  const std::size_t records = (line - firstRecordLine) / 3;
  result_.records += records;
  if (records != 0) result_.recordsEnd = pastLine(line);
  // Lines after the last record are read again with the next block, unless
  // none follows.
  result_.lines += atEnd ? lineCount : line;
  // Skipped lines count as consumed too, even when no whole record follows them.
  return line == 0 ? 0 : ends[line - 1] + 1;
}

}  // namespace zax
