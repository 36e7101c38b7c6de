#include "knowledge/SplitScanner.h"

#include <array>
#include <climits>
#include <memory>
#include <string_view>
#include <system_error>
#include <thread>

#include "base/TextFiles.h"

namespace zax {
namespace {

// The knowledge file, unbuffered, when it is a plain file within the
// knowledge files' limit; a FIFO, a device or a larger file answers nothing.
ReadStream openUnbuffered(const std::filesystem::path& file) {
  std::error_code error;
  ReadStream in = openReadStream(file, kKnowledgeFileLimit, error);
  if (in.file) std::setvbuf(in.file.get(), nullptr, _IONBF, 0);
  return in;
}

bool isKindLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line == kPhraseKind || line == kSentenceKind;
}

}  // namespace

std::size_t guessSkipLines(std::string_view bytes) {
  std::array<std::string_view, 9> lines;
  std::size_t count = 0;
  while (count < lines.size()) {
    const std::size_t end = bytes.find('\n');
    if (end == bytes.npos) break;
    lines[count++] = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
  }
  for (std::size_t skip = 0; skip < 3; ++skip) {
    bool fits = skip < count;
    for (std::size_t line = skip; line < count; line += 3) fits = fits && isKindLine(lines[line]);
    if (fits) return skip;
  }
  return 0;
}

namespace {

// The answers of the stretches of one file, joined in file order: the last
// match wins and its record is numbered from the start of the file.
class Joined {
 public:
  explicit Joined(KnowledgeMatch& match) : match_(match) {}
  void add(const RangeScan& part) {
    if (part.match.found) {
      match_.found = found_ = true;
      match_.reply.assign(part.match.reply);
      match_.record = records_ + part.match.record;
    }
    records_ += part.records;
  }
  bool found() const { return found_; }

 private:
  KnowledgeMatch& match_;
  std::size_t records_ = 0;
  bool found_ = false;
};

}  // namespace

SplitScanner::SplitScanner(std::uint64_t minimumSplitSize, std::size_t blockSize)
    : minimumSplitSize_(minimumSplitSize), near_(blockSize), far_(blockSize), joint_(blockSize) {}

bool SplitScanner::scan(const std::filesystem::path& file, const TriggerMatcher& matcher,
                        KnowledgeMatch& match) {
  static const bool severalProcessors = std::thread::hardware_concurrency() > 1;
  const ReadStream in = openUnbuffered(file);
  if (!in.file) return false;
  if (severalProcessors && in.size >= minimumSplitSize_) {
    if (const auto split = splitNear(in.file.get(), in.size / 2)) {
      return scanInTwo(file, in.file.get(), *split, matcher, match);
    }
  }
  return scanWhole(in.file.get(), matcher, match);
}

bool SplitScanner::scanSplitNear(const std::filesystem::path& file, std::uint64_t splitNear,
                                 const TriggerMatcher& matcher, KnowledgeMatch& match) {
  const ReadStream in = openUnbuffered(file);
  if (!in.file) return false;
  if (const auto split = SplitScanner::splitNear(in.file.get(), splitNear)) {
    return scanInTwo(file, in.file.get(), *split, matcher, match);
  }
  return scanWhole(in.file.get(), matcher, match);
}

std::optional<SplitScanner::Split> SplitScanner::splitNear(std::FILE* in, std::uint64_t offset) {
  // The far half starts after the first line end from offset - 1 on; a line
  // longer than this look-ahead means no split.
  std::array<char, 8192> bytes;
  if (offset == 0 || offset - 1 > static_cast<std::uint64_t>(LONG_MAX) ||
      std::fseek(in, static_cast<long>(offset - 1), SEEK_SET) != 0) {
    return std::nullopt;
  }
  const std::string_view read(bytes.data(), std::fread(bytes.data(), 1, bytes.size(), in));
  const std::size_t lineEnd = read.find('\n');
  if (lineEnd == read.npos) return std::nullopt;
  return Split{offset + lineEnd, guessSkipLines(read.substr(lineEnd + 1))};
}

bool SplitScanner::scanWhole(std::FILE* in, const TriggerMatcher& matcher, KnowledgeMatch& match) {
  Joined joined(match);
  joined.add(near_.scan(in, ScanRange{}, matcher));
  return joined.found();
}

bool SplitScanner::scanInTwo(const std::filesystem::path& file, std::FILE* in, const Split& split,
                             const TriggerMatcher& matcher, KnowledgeMatch& match) {
  // The far half has its own handle on the file. Should another program
  // replace the file between the two opens, the halves may come from
  // different versions: the answer is then as uncertain as the file.
  const ReadStream farFile = openUnbuffered(file);
  if (!farFile.file) return scanWhole(in, matcher, match);

  const RangeScan* farPart = nullptr;
  const auto scanFarHalf = [&]() noexcept {
    try {
      farPart =
          &far_.scan(farFile.file.get(), {split.begin, std::nullopt, split.skipLines}, matcher);
    } catch (...) {
      farPart = nullptr;  // scanned again below, on this thread
    }
  };
  const RangeScan* nearPart = nullptr;
  {
    std::jthread helper;
    try {
      helper = std::jthread(scanFarHalf);
    } catch (const std::system_error&) {
      // No thread to be had: both halves on this one.
    }
    nearPart = &near_.scan(in, {0, split.begin, 0}, matcher);
    if (helper.joinable()) {
      helper.join();
    } else {
      scanFarHalf();
    }
  }

  // The record across the split starts after the near half's last complete
  // record; the far half skipped its lines if the guess was right.
  Joined joined(match);
  joined.add(*nearPart);
  const std::size_t skipNeeded = (3 - nearPart->lines % 3) % 3;
  const std::uint64_t acrossBegin = nearPart->recordsEnd;
  if (farPart && split.skipLines == skipNeeded && farPart->skipped == skipNeeded) {
    joined.add(joint_.scan(in, {acrossBegin, farPart->recordsBegin, 0}, matcher));
    joined.add(*farPart);
  } else {
    joined.add(joint_.scan(in, {acrossBegin, std::nullopt, 0}, matcher));
  }
  return joined.found();
}

}  // namespace zax
