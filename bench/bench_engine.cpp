// One OK press through the whole pipeline, alone and through the console,
// and what one sentence costs in lines of 1 to 16 000 sentences.
//
//   BM_OkPress              the engine alone, a typical line of two
//                           sentences, no knowledge file anywhere
//   BM_ConsolePress         the same line typed into the console: read,
//                           pressed with the installed MOREKNOW.zx and an
//                           empty working folder, and printed
//   BM_PressPerSentence/N   a line of N sentences "A."; the counter
//                           per_sentence is the time of one sentence
//
// The working folders are left unchanged for two seconds before timing, as
// between a person's presses: on a file system whose times are coarse, a
// folder or file changed more recently than that is read afresh every time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/ConsoleSession.h"
#include "engine/ReplyPipeline.h"
#include "platform/LinuxShell.h"
#include "platform/WorkingFolder.h"
#include "support/BasicEngineHost.h"
#include "support/FixedClock.h"

namespace {

namespace fs = std::filesystem;

// Two sentences, 59 characters.
constexpr std::string_view kLine = "I THINK THE WEATHER IS NICE TODAY. WHAT DO YOU LIKE TO EAT?";

// An empty working folder of its own, settled before it is used.
class BenchFolder {
 public:
  explicit BenchFolder(std::string_view name)
      : path_(fs::temp_directory_path() / ("omnizax-bench-" + std::string(name))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The engine of the program with BOB talking, his mood as at the start of
// every press.
class BobsEngine {
 public:
  explicit BobsEngine(const fs::path& folder)
      : engine_(state_, host_, chat_, random_, clock_, config(folder)) {
    chat_.personName = "BOB";
    startAfresh();
  }
  zax::Outcome press(std::string_view line) {
    zax::Outcome outcome = engine_.pressOk(line, "BOB");
    startAfresh();
    return outcome;
  }

 private:
  static zax::EngineConfig config(const fs::path& folder) {
    zax::EngineConfig config;
    config.folders.working = folder;
    config.homePageAddress = "https://omnizax.example.org/";
    return config;
  }
  void startAfresh() {
    state_.resetForMainMenu();
    state_.set(zax::Slot::gender, "M");
  }

  zax::ConversationState state_;
  zax::BasicEngineHost host_;
  zax::ChatModel chat_;
  zax::ClockRandom random_{42};
  zax::FixedClock clock_{{2026, 12, 14, 14, 5, 9}};
  zax::Engine engine_;
};

void BM_OkPress(benchmark::State& run) {
  const BenchFolder folder("engine");
  BobsEngine engine(folder.path());
  for (auto _ : run) benchmark::DoNotOptimize(engine.press(kLine));
}
BENCHMARK(BM_OkPress);

void BM_ConsolePress(benchmark::State& run) {
  const BenchFolder folder("console");
  zax::Options options;
  options.console = true;
  options.name = "BOB";
  options.gender = 'M';
  options.seed = 42;
  zax::EngineConfig config;
  config.folders.working = folder.path();
  config.folders.assets = zax::installedAssetFolders();
  config.homePageAddress = "https://omnizax.example.org/";
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  zax::ConsoleIo io(in, out, err, false);
  zax::ConsoleSession session(options, io, config, std::make_unique<zax::ClockRandom>(42),
                              std::make_unique<zax::SystemClock>(),
                              std::make_unique<zax::LinuxShell>());
  if (!session.start()) {
    run.SkipWithError("no person started");
    return;
  }
  const std::string typed = std::string(kLine) + "\n";
  for (auto _ : run) {
    in.clear();
    in.str(typed);
    out.str("");
    session.handleLine(*io.readLine());
    session.state().resetForMainMenu();
    session.state().set(zax::Slot::gender, "M");
  }
}
BENCHMARK(BM_ConsolePress);

void BM_PressPerSentence(benchmark::State& run) {
  const BenchFolder folder("sentences");
  BobsEngine engine(folder.path());
  const auto sentences = static_cast<std::size_t>(run.range(0));
  std::string line;
  for (std::size_t i = 0; i < sentences; ++i) line += "A.";
  for (auto _ : run) benchmark::DoNotOptimize(engine.press(line));
  run.counters["per_sentence"] = benchmark::Counter(
      static_cast<double>(sentences),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PressPerSentence)->Arg(1)->Arg(1000)->Arg(16000);

}  // namespace

BENCHMARK_MAIN();
