/*
 * Judges whether words fit a board by trying it. CountWholeLayouts runs the game's StraightPlacer
 * several times and counts the runs that place every word; LeavesRoomOnBoard demands that all of
 * them succeed, while LeavesRoomForTwelveWords is content with half.
 */
#include "pack/levels/BoardFit.h"

#include <algorithm>

#include "board/layout/LetterLayout_Daily.h"
#include "board/layout/LetterLayout_Normal.h"
#include "board/layout/StraightPlacer.h"

namespace lexmoor::pack {
namespace {

constexpr int kTrials = 6;
constexpr std::size_t kFullestBoardPercent = 70;

int CountWholeLayouts(const Words& longestFirst, GridSize size, const std::vector<Point>& barriers, int trials) {
    Random random;
    int whole = 0;
    for (int trial = 0; trial < trials; ++trial) {
        StraightPlacer placer(size, random);
        for (const Point barrier : barriers) placer.Block(barrier);
        // all_of stops at the first word that finds no place, and the trial then adds 0.
        whole += std::ranges::all_of(longestFirst, [&](const Word& word) { return placer.TryPlace(word); });
    }
    return whole;
}

}  // namespace

std::size_t CountLetters(const Words& words) {
    std::size_t letters = 0;
    for (const Word& word : words) letters += word.size();
    return letters;
}

bool CanShareGrid(const Words& others, const Word& word) {
    return std::ranges::none_of(others, [&](const Word& other) { return Nested(other, word); });
}

bool LeavesRoomOnBoard(Words words) {
    std::ranges::stable_sort(words, std::greater(), &Word::size);
    const GridSize size = LetterLayout_Normal::CalcPanelSize(words);
    // Multiplied out to stay in whole numbers: 56 letters need at least 80 cells, as 5600 <= 70 *
    // 80.
    return 100 * CountLetters(words) <= kFullestBoardPercent * size.CellCount() &&
           CountWholeLayouts(words, size, {}, kTrials) == kTrials;
}

bool LeavesRoomForTwelveWords(std::string_view mask) {
    // As many letters as the daily challenge may draw. Twelve words crowd any mask, so half the trials may fail.
    const Words words = {u"ROOSTER", u"DONKEY", u"HORSE", u"SHEEP", u"GOOSE", u"GOAT",
                         u"DUCK",    u"LAMB",   u"CALF",  u"PONY",  u"PIG",   u"HEN"};
    constexpr int kMaskTrials = 40;
    constexpr GridSize kSize = LetterLayout_Daily::kSize;
    std::vector<Point> barriers;
    for (int index = 0; index < std::ssize(mask); ++index) {
        // The mask runs row by row from the highest y downwards, so index 0 is column 0 of row
        // kSize.rows - 1.
        if (mask[index] == '0') barriers.push_back({index % kSize.columns, kSize.rows - 1 - index / kSize.columns});
    }
    return 2 * CountWholeLayouts(words, kSize, barriers, kMaskTrials) >= kMaskTrials;
}

}  // namespace lexmoor::pack
