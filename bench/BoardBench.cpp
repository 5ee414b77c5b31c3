#include <benchmark/benchmark.h>

#include "board/layout/LetterLayout_Normal.h"
#include "board/layout/StraightPlacer.h"
#include "platform/Log.h"

namespace lexmoor {
namespace {

/// From the words to the text that is saved, on the largest grid. The aim is under 1 ms.
void LayOutTwelveWords(benchmark::State& state) {
    const std::vector<Text> words{u"LIGHTHOUSE", u"SEAWEED", u"HARBOUR", u"ANCHOR", u"ISLAND", u"CORAL",
                                  u"SHELL",      u"WAVE",    u"SAND",    u"TIDE",   u"CRAB",   u"FIN"};
    const LogSink quiet([](LogLevel, std::string_view) {});
    Random random;
    for (auto _ : state) {
        StraightPlacer placer(LetterLayout_Normal::CalcPanelSize(words), random);
        placer.Place(words);
        benchmark::DoNotOptimize(WriteStraightLayout(placer.FillEmpty(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    }
}
BENCHMARK(LayOutTwelveWords)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexmoor
