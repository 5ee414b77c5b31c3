#include <benchmark/benchmark.h>

#include "engine/ui/Shapes.h"
#include "platform/desktop/store/SqlitePreferences.h"
#include "support/TestPlatform.h"

namespace lexmoor {
namespace {

/// The argument is the scale in percent.
void DecodeBackground(benchmark::State& state) {
    const PictureRef background = TestResources().LoadPicture("Backgrounds/home_1");
    for (auto _ : state) benchmark::DoNotOptimize(background->Rasterize(state.range(0) / 100.f));
}
BENCHMARK(DecodeBackground)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

/// The out-of-focus copy that the backdrop shows behind the lines of a won level, made on the main thread when it is
/// first drawn. The argument is the deviation in the picture's pixels: 10 is what the flight asks for on any screen.
void BlurBackground(benchmark::State& state) {
    const PictureRef background = TestResources().LoadPicture("Backgrounds/home_1");
    for (auto _ : state) benchmark::DoNotOptimize(Blurred(background, state.range(0))->Rasterize(1));
}
BENCHMARK(BlurBackground)->Arg(10)->Unit(benchmark::kMillisecond);

void ShapeAndDrawANewLabel(benchmark::State& state) {
    const TextStyle style{.size = 64, .shadowColor = kBlack, .shadowBlur = 8};
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SharedShaper().LayOut({Format(u"Level {0}", ++level), {}, style})->Rasterize(0.5f));
    }
}
BENCHMARK(ShapeAndDrawANewLabel)->Unit(benchmark::kMicrosecond);

void SaveAFrameOfSixWrites(benchmark::State& state) {
    const TempFolder folder;
    SqlitePreferences store(folder.Path());
    for (auto _ : state) {
        for (const char* key : {"a", "b", "c", "d", "e", "f"}) store.SetInt(key, store.GetInt(key) + 1);
        store.Commit();
    }
}
BENCHMARK(SaveAFrameOfSixWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexmoor
