#include "knowledge/KnowledgeScanner.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "knowledge/LineEnds.h"

namespace zax {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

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

KnowledgeScanner::KnowledgeScanner(std::size_t blockSize) : blockSize_(blockSize ? blockSize : 1) {}

bool KnowledgeScanner::reserve(std::size_t bytes, std::size_t keep) {
  // One byte more for the line end that closes a last line without one.
  if (bytes + 1 <= capacity_) return true;
  try {
    auto grownBytes = std::make_unique_for_overwrite<char[]>(bytes + 1);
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

bool KnowledgeScanner::scan(const std::filesystem::path& file, const TriggerMatcher& matcher,
                            KnowledgeMatch& match) {
  const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  if (!in) return false;
  // Whole blocks go straight into the buffer, not through a stdio buffer.
  std::setvbuf(in.get(), nullptr, _IONBF, 0);

  std::size_t window = blockSize_;  // grows only for a record longer than a block
  std::size_t size = 0;             // bytes in the buffer
  std::size_t records = 0;          // complete records before the buffer
  bool found = false;
  for (;;) {
    if (!reserve(window, size)) break;
    const std::size_t got = std::fread(bytes_.get() + size, 1, window - size, in.get());
    if (got == 0 && std::ferror(in.get())) break;
    size += got;
    const bool atEnd = got == 0;
    if (atEnd && size != 0 && bytes_[size - 1] != '\n') bytes_[size++] = '\n';
    const std::size_t done = scanRecords(size, matcher, match, records, found);
    if (atEnd) break;  // what is left is an unfinished record
    if (done == 0 && size == window) window *= 2;
    size -= done;
    std::memmove(bytes_.get(), bytes_.get() + done, size);
  }
  return found;
}

std::size_t KnowledgeScanner::scanRecords(std::size_t size, const TriggerMatcher& matcher,
                                          KnowledgeMatch& match, std::size_t& records,
                                          bool& found) {
  const char* bytes = bytes_.get();
  const std::uint32_t* ends = lineEnds_.get();
  const std::size_t lineCount = findLineEnds(bytes, size, lineEnds_.get());
  std::size_t line = 0;
  for (; line + 3 <= lineCount; line += 3) {
    const std::size_t kindEnd = ends[line];
    const std::size_t triggerEnd = ends[line + 1];
    const char* trigger = bytes + kindEnd + 1;
    std::size_t triggerLength = triggerEnd - kindEnd - 1;
    triggerLength -= triggerLength != 0 && trigger[triggerLength - 1] == '\r';
    if (!matcher.mayMatch(trigger, triggerLength)) continue;

    const std::size_t kindStart = line == 0 ? 0 : ends[line - 1] + 1;
    const RecordKind kind = kindOf(withoutCarriageReturn(bytes + kindStart, kindEnd - kindStart));
    if (!matcher.matches(kind, {trigger, triggerLength})) continue;
    const std::size_t replyStart = triggerEnd + 1;
    const std::string_view reply =
        withoutCarriageReturn(bytes + replyStart, ends[line + 2] - replyStart);
    match.found = found = true;
    match.reply.assign(reply);
    match.record = records + line / 3 + 1;
  }
  records += line / 3;
  return line == 0 ? 0 : ends[line - 1] + 1;
}

}  // namespace zax
