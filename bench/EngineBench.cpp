#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "support/TestPlatform.h"

namespace lexmoor {
namespace {

/// Steps 500 rounded images, as many of them tweening as the argument says, and builds a draw list when one is due.
void EngineFrame(benchmark::State& state) {
    TestPlatform fixture;
    Engine engine(fixture.services);
    for (int i = 0; i < 500; ++i) {
        Node& node = engine.SceneRoot().AddChild("node").Place(anchor::kCentre, {i % 20 * 50 - 500, i / 20 * 50 - 600},
                                                               {40, 40});
        const Image& image = node.Add<Image>(kWhite, 10.f);
        if (i < state.range(0)) image.Animate().MoveBy(node, {30, 30}, 1).SetLoops(kForever, LoopType::Yoyo);
    }
    engine.Paint();

    int drawn = 0;
    for (auto _ : state) {
        engine.Step(1.f / 60);
        if (!engine.NeedsDrawing()) continue;
        benchmark::DoNotOptimize(&engine.Paint());
        ++drawn;
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(EngineFrame)->ArgName("tweens")->Arg(100)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexmoor
