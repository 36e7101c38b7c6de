// One OK press of a typical two-sentence line through the whole pipeline.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/ReplyPipeline.h"

namespace {

void BM_OkPress(benchmark::State& run) {
  const auto folder = std::filesystem::temp_directory_path() / "omnizax-bench-engine";
  std::filesystem::create_directories(folder);
  zax::ConversationState state;
  zax::BasicEngineHost host;
  host.person = "BOB";
  zax::ClockRandom random(42);
  zax::FixedClock clock({2026, 12, 14, 14, 5, 9});
  zax::EngineConfig config;
  config.folders.working = folder;
  config.homePageAddress = "https://omnizax.example.org/";
  zax::Engine engine(state, host, random, clock, config);
  // 60 characters, two sentences.
  const std::string line = "I THINK THE WEATHER IS NICE TODAY. WHAT DO YOU LIKE TO EAT?";
  state.set(zax::Slot::gender, "M");
  for (auto _ : run) {
    auto outcome = engine.pressOk(line, "BOB");
    benchmark::DoNotOptimize(outcome);
    state.resetForMainMenu();
    state.set(zax::Slot::gender, "M");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OkPress);

}  // namespace

BENCHMARK_MAIN();
