// The knowledge lookup against a plain read of the same LEARN.DAT, for files
// of 10 000, 100 000 and 1 000 000 records. The lookup reads the whole file
// for every sentence, so the read is the floor it is measured against.
//
//   BM_LookUpKnowledge/N   one lookUp for a 60-character line
//   BM_ReadWholeFile/N     the file read into memory (a buffer kept between reads)
//   BM_ReadFloor/N         the floor below on its own
//   BM_LookUpVersusRead/N  both, alternately in the same iterations, and the
//                          floor below; counters read_ms, lookup_ms, ratio =
//                          lookup / read, floor_ms, floor_ratio = floor / read,
//                          and allocs_per_lookup (allocations made by one lookup)
//
// The floor is the part of a scan on one thread that does not depend on the
// records: the file read in the lookup's blocks and every line end found.
// A large file's lookup splits the scan over two threads, so it can beat it.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>

#include "base/LineEnds.h"
#include "engine/KnowledgeLookup.h"
#include "engine/ReplyPipeline.h"
#include "knowledge/KnowledgeFile.h"
#include "knowledge/KnowledgeScanner.h"
#include "support/BasicEngineHost.h"
#include "support/FixedClock.h"

// Every allocation of the program is counted, to show that a lookup makes
// none per record.
namespace {
std::atomic<long> allocationCount{0};
}
void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// GCC cannot see that these pair with the malloc above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLine = "I THINK MY BROTHER WANTS A NEW BICYCLE FOR HIS BIRTHDAY SOON";
static_assert(kLine.size() == 60);

// Everyday words, some of them in the line, so that a fair share of the
// triggers look like the line in places.
constexpr const char* kWords[] = {
    "THE",     "SKY",    "IS",       "BLUE",     "MY",     "DOG",     "CAT",      "LIKES", "TO",
    "EAT",     "FISH",   "A",        "NEW",      "CAR",    "HOUSE",   "GREEN",    "BIG",   "SMALL",
    "BROTHER", "SISTER", "MOTHER",   "FATHER",   "WANTS",  "NEEDS",   "BICYCLE",  "BOOK",  "GAME",
    "FOR",     "HIS",    "HER",      "BIRTHDAY", "PARTY",  "SOON",    "LATER",    "TODAY", "NIGHT",
    "RED",     "YELLOW", "COMPUTER", "MUSIC",    "PLAYS",  "SINGS",   "RUNS",     "FAST",  "SLOW",
    "THINK",   "KNOW",   "SCHOOL",   "WORK",     "GARDEN", "TREE",    "FLOWER",   "RAIN",  "SUN",
    "WINTER",  "SUMMER", "OLD",      "YOUNG",    "FRIEND", "TEACHER", "DOCTOR",   "PIZZA", "APPLE",
    "WATER",   "COFFEE", "TRAIN",    "PLANE",    "BOAT",   "RIVER",   "MOUNTAIN", "CITY",  "TOWN",
};

// Words up to exactly `length` characters, without a blank at either end.
std::string wordsOfLength(std::mt19937& random, std::size_t length) {
  std::string text;
  while (text.size() < length) {
    if (!text.empty()) text += ' ';
    text += kWords[random() % std::size(kWords)];
  }
  text.resize(length);
  while (text.back() == ' ') text.back() = 'S';
  return text;
}

// LEARN.DAT of `records` records in its own folder, made once per size:
// triggers of 5 to 30 characters, replies of about 40, one in four a
// sentence record.
const fs::path& folderWith(long records) {
  // The folders go when the program ends.
  static struct Folders : std::map<long, fs::path> {
    ~Folders() {
      std::error_code ignored;
      for (const auto& entry : *this) fs::remove_all(entry.second, ignored);
    }
  } folders;
  auto& folder = folders[records];
  if (!folder.empty()) return folder;
  folder = fs::temp_directory_path() / ("omnizax-bench-knowledge-" + std::to_string(records));
  fs::create_directories(folder);
  std::mt19937 random(static_cast<unsigned>(records));
  std::string bytes;
  for (long n = 0; n < records; ++n) {
    const std::string trigger = wordsOfLength(random, 5 + random() % 26);
    const std::string reply = wordsOfLength(random, 38 + random() % 5);
    zax::appendRecord(bytes, random() % 4 ? zax::kPhraseKind : zax::kSentenceKind, trigger, reply);
  }
  std::FILE* out = std::fopen((folder / "LEARN.DAT").c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return folder;
}

// One lookup as the pipeline makes it, in a folder holding only LEARN.DAT.
class Lookup {
 public:
  explicit Lookup(const fs::path& folder) {
    chat_.personName = "BOB";
    config_.folders.working = folder;
  }
  std::string run() {
    zax::Press press{state_, host_, chat_, random_, clock_, config_, knowledge_};
    // A new line each time, as the first sentence of every press: the file
    // is scanned, not answered from the last scan.
    knowledge_.startLine(kLine);
    return knowledge_.lookUp(press, "@");
  }

 private:
  zax::ConversationState state_;
  zax::BasicEngineHost host_;
  zax::ChatModel chat_;
  zax::ClockRandom random_{42};
  zax::FixedClock clock_{{2026, 12, 14, 14, 5, 9}};
  zax::EngineConfig config_;
  zax::KnowledgeLookup knowledge_;
};

// The plain read: the whole file into a buffer that is kept between reads.
class WholeFileRead {
 public:
  std::size_t run(const fs::path& file) {
    const auto size = static_cast<std::size_t>(fs::file_size(file));
    if (size > capacity_) {
      buffer_ = std::make_unique_for_overwrite<char[]>(size);
      capacity_ = size;
    }
    std::FILE* in = std::fopen(file.c_str(), "rb");
    std::setvbuf(in, nullptr, _IONBF, 0);
    const std::size_t got = std::fread(buffer_.get(), 1, size, in);
    std::fclose(in);
    return got;
  }

 private:
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
};

// The floor: the file read in the lookup's blocks and the line ends of each
// block found, on one thread, before any record is looked at.
class BlockReadWithLineEnds {
 public:
  static constexpr std::size_t kBlock = zax::KnowledgeScanner::kBlockSize;
  std::size_t run(const fs::path& file) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return 0;
    std::setvbuf(in, nullptr, _IONBF, 0);
    std::size_t lines = 0;
    while (const std::size_t got = std::fread(block_.get(), 1, kBlock, in)) {
      lines += zax::findLineEnds(block_.get(), got, ends_.get());
    }
    std::fclose(in);
    return lines;
  }

 private:
  std::unique_ptr<char[]> block_ = std::make_unique<char[]>(kBlock);
  std::unique_ptr<std::uint32_t[]> ends_ =
      std::make_unique<std::uint32_t[]>(kBlock + zax::kLineEndsSlack);
};

void BM_LookUpKnowledge(benchmark::State& run) {
  Lookup lookup(folderWith(run.range(0)));
  for (auto _ : run) benchmark::DoNotOptimize(lookup.run());
}

void BM_ReadWholeFile(benchmark::State& run) {
  const fs::path file = folderWith(run.range(0)) / "LEARN.DAT";
  WholeFileRead read;
  for (auto _ : run) benchmark::DoNotOptimize(read.run(file));
}

void BM_ReadFloor(benchmark::State& run) {
  const fs::path file = folderWith(run.range(0)) / "LEARN.DAT";
  BlockReadWithLineEnds floor;
  for (auto _ : run) benchmark::DoNotOptimize(floor.run(file));
}

// Alternating the three in the same iterations keeps a busy machine from
// favouring any of them.
void BM_LookUpVersusRead(benchmark::State& run) {
  const fs::path folder = folderWith(run.range(0));
  const fs::path file = folder / "LEARN.DAT";
  Lookup lookup(folder);
  WholeFileRead read;
  BlockReadWithLineEnds floor;
  lookup.run();  // the first lookup makes the buffers; the read's first does too
  read.run(file);
  floor.run(file);
  using Clock = std::chrono::steady_clock;
  double readSeconds = 0;
  double lookupSeconds = 0;
  double floorSeconds = 0;
  long allocations = 0;
  // The seconds one step takes.
  const auto timed = [](auto&& step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (auto _ : run) {
    readSeconds += timed([&] { benchmark::DoNotOptimize(read.run(file)); });
    const long before = allocationCount;
    const double lookupTime = timed([&] { benchmark::DoNotOptimize(lookup.run()); });
    allocations += allocationCount - before;
    lookupSeconds += lookupTime;
    floorSeconds += timed([&] { benchmark::DoNotOptimize(floor.run(file)); });
    run.SetIterationTime(lookupTime);
  }
  const double iterations = static_cast<double>(run.iterations());
  run.counters["read_ms"] = 1000 * readSeconds / iterations;
  run.counters["lookup_ms"] = 1000 * lookupSeconds / iterations;
  run.counters["ratio"] = lookupSeconds / readSeconds;
  run.counters["floor_ms"] = 1000 * floorSeconds / iterations;
  run.counters["floor_ratio"] = floorSeconds / readSeconds;
  run.counters["allocs_per_lookup"] = static_cast<double>(allocations) / iterations;
}

BENCHMARK(BM_LookUpKnowledge)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeFile)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFloor)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpVersusRead)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
