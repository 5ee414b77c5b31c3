#include <benchmark/benchmark.h>

#include "board/layout/BlockedWords.h"
#include "board/layout/LetterLayout_Normal.h"
#include "board/layout/LetterLayout_Puzzle.h"
#include "board/layout/LetterLayout_Twist.h"
#include "board/layout/StraightPlacer.h"
#include "board/layout/TwistPlacer.h"
#include "data/DecryptLevelDataTool.h"
#include "platform/Log.h"
#include "support/TestResources.h"

namespace lexmoor {
namespace {

const std::vector<Text> kTwelveWords{u"LIGHTHOUSE", u"SEAWEED", u"HARBOUR", u"ANCHOR", u"ISLAND", u"CORAL",
                                     u"SHELL",      u"WAVE",    u"SAND",    u"TIDE",   u"CRAB",   u"FIN"};

/// The packaged English list when the argument is 1, as the game lays boards out; none when it is 0.
const BlockedWords& BlockedFor(const benchmark::State& state) {
    static const BlockedWords english(DecryptLevelDataTool::UnzipFile(TestResources(), BlockedWordsPath("en")));
    return state.range(0) ? english : BlockedWords::None();
}

/// From the words to the text that is saved, on the largest grid. The aim is under 1 ms.
void LayOutTwelveWords(benchmark::State& state) {
    const std::vector<Text>& words = kTwelveWords;
    const LogSink quiet([](LogLevel, std::string_view) {});
    const BlockedWords& blocked = BlockedFor(state);
    Random random;
    for (auto _ : state) {
        StraightPlacer placer(LetterLayout_Normal::CalcPanelSize(words), random, blocked);
        placer.Place(words);
        benchmark::DoNotOptimize(WriteStraightLayout(placer.FillEmpty(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    }
}
BENCHMARK(LayOutTwelveWords)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The same on a Twist board, on the narrowest screen. The aim is under 1 ms.
void LayOutTwelveWordsAsSnakes(benchmark::State& state) {
    int letters = 0;
    for (const Text& word : kTwelveWords) letters += static_cast<int>(word.size());
    const LogSink quiet([](LogLevel, std::string_view) {});
    const BlockedWords& blocked = BlockedFor(state);
    Random random;
    for (auto _ : state) {
        TwistPlacer placer(LetterLayout_Twist::CalcPanelSize(letters, 2), random, blocked);
        placer.Place(LetterLayout::WordRandom(kTwelveWords, random));
        benchmark::DoNotOptimize(WriteTwistLayout(placer.FillEmpty(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    }
}
BENCHMARK(LayOutTwelveWordsAsSnakes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
