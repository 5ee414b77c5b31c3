#include <benchmark/benchmark.h>

#include "data/DecryptLevelDataTool.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/formats/MeaningsFormat.h"
#include "scenes/DataManagers.h"
#include "support/TestPlatform.h"

namespace lexmoor {
namespace {

/// The data managers, on the packaged content.
struct RunningData {
    RunningData() {
        engine.SceneRoot().Instantiate(BuildDataManagers);
        engine.Step(0);
    }

    TestPlatform platform;
    Engine engine{platform.services};
};

/// The budget is 50 ms, as for a change of language.
void ModeChange(benchmark::State& state) {
    const RunningData data;
    const auto mode = static_cast<Mode>(state.range(0));
    state.SetLabel(std::string(ModeName(mode)));
    for (auto _ : state) {
        state.PauseTiming();
        GameData::SetCurrentMode(Mode::Normal);
        state.ResumeTiming();
        GameData::SetCurrentMode(mode);
    }
}
BENCHMARK(ModeChange)
    ->DenseRange(static_cast<int>(Mode::Bible), static_cast<int>(Mode::Link))
    ->Unit(benchmark::kMillisecond);

void LanguageChange(benchmark::State& state) {
    RunningData data;
    int number = 0;
    for (auto _ : state) {
        LanguageService::SetCurrentLanguage(LanguageNumbered(++number % kLanguageCount));
        state.PauseTiming();
        data.platform.workers.AwaitIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(LanguageChange)->Iterations(kLanguageCount)->Unit(benchmark::kMillisecond);

/// All that the data managers add to the main thread's start.
void DataStartUp(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<RunningData> data(std::in_place);
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DataStartUp)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The game does this off the main thread. The budget is 200 ms.
void ReadMeanings(benchmark::State& state) {
    const TestResources resources;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseMeanings(DecryptLevelDataTool::UnzipFile(resources, "Data/word_meanings")));
    }
}
BENCHMARK(ReadMeanings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexmoor
