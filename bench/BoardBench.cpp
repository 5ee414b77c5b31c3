#include <benchmark/benchmark.h>

#include "board/layout/LetterLayout_Normal.h"
#include "board/layout/LetterLayout_Puzzle.h"
#include "board/layout/LetterLayout_Twist.h"
#include "board/layout/StraightPlacer.h"
#include "board/layout/TwistPlacer.h"
#include "platform/Log.h"

namespace lexmoor {
namespace {

const std::vector<Text> kTwelveWords{u"LIGHTHOUSE", u"SEAWEED", u"HARBOUR", u"ANCHOR", u"ISLAND", u"CORAL",
                                     u"SHELL",      u"WAVE",    u"SAND",    u"TIDE",   u"CRAB",   u"FIN"};

/// From the words to the text that is saved, on the largest grid. The aim is under 1 ms.
void LayOutTwelveWords(benchmark::State& state) {
    const std::vector<Text>& words = kTwelveWords;
    const LogSink quiet([](LogLevel, std::string_view) {});
    Random random;
    for (auto _ : state) {
        StraightPlacer placer(LetterLayout_Normal::CalcPanelSize(words), random);
        placer.Place(words);
        benchmark::DoNotOptimize(WriteStraightLayout(placer.FillEmpty(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    }
}
BENCHMARK(LayOutTwelveWords)->Unit(benchmark::kMicrosecond);

/// The same on a Twist board, on the narrowest screen. The aim is under 1 ms.
void LayOutTwelveWordsAsSnakes(benchmark::State& state) {
    int letters = 0;
    for (const Text& word : kTwelveWords) letters += static_cast<int>(word.size());
    const LogSink quiet([](LogLevel, std::string_view) {});
    Random random;
    for (auto _ : state) {
        TwistPlacer placer(LetterLayout_Twist::CalcPanelSize(letters, 2), random);
        placer.Place(LetterLayout::WordRandom(kTwelveWords, random));
        benchmark::DoNotOptimize(WriteTwistLayout(placer.FillEmpty(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    }
}
BENCHMARK(LayOutTwelveWordsAsSnakes)->Unit(benchmark::kMicrosecond);

/// Ten words read out of the largest Puzzle grid, each found late in the scan. The aim is under 1 ms.
void ReadAPuzzleGrid(benchmark::State& state) {
    const std::vector<Text> rows(12, u"ABCDEFGHIJKL");
    const std::vector<Text> words{u"LKJIHG", u"GFEDCB", u"LLLLLL", u"KKKKK",   u"JJJJ",
                                  u"IHGFE",  u"HGFE",   u"AAAA",   u"FGHIJKL", u"XYZ"};
    for (auto _ : state) benchmark::DoNotOptimize(LetterLayout_Puzzle::ReadGrid(rows, words));
}
BENCHMARK(ReadAPuzzleGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexmoor
