/*
 * Picks the level for the daily board and stores its index in GameData, so the same level returns
 * until that index is set back to 0. A draw collects the candidates and takes one at random; when
 * there are none, it falls back on the wider list.
 */
#include "screens/daily/DailyDraw.h"

#include <algorithm>

#include "board/layout/LetterLayout_Daily.h"
#include "data/GameData.h"
#include "data/LevelData.h"

namespace lexmoor {
namespace {

constexpr int kLeastShortWords = 7;
constexpr size_t kLongestShortWord = 6;

}  // namespace

bool IsDailyCandidate(const WordLevel& level) {
    const auto isShort = [](const Text& word) { return word.size() <= kLongestShortWord; };
    return std::ranges::count_if(level.puzzleItems, isShort) >= kLeastShortWords;
}

int DrawDailyLevel(const std::vector<LevelRef>& levels, Random& random) {
    std::vector<int> candidates;
    // With 100 levels or fewer this loop never runs, and the fallback below decides.
    for (int index = kFirstDailyCandidate; index < std::ssize(levels); ++index) {
        if (IsDailyCandidate(*levels[index])) candidates.push_back(index);
    }
    if (!candidates.empty()) return candidates[random.IndexIn(candidates)];
    // A stored 0 means that nothing is drawn, so the first level serves only when it is the only one.
    return levels.size() == 1 ? 0 : random.Range(1, static_cast<int>(levels.size()));
}

bool ChooseDailyLevel() {
    const std::vector<LevelRef>& levels = LevelData::Instance()->allLevelsData;
    if (levels.empty()) {
        LogError("There are no levels to draw the daily challenge from");
        return false;
    }
    const int drawn = GameData::DailyLevelIndex();
    // The upper bound catches an index that does not fit the present list, such as 250 when 200
    // levels are loaded.
    if (drawn <= 0 || drawn >= std::ssize(levels)) GameData::SetDailyLevelIndex(DrawDailyLevel(levels, rng()));
    LetterLayout_Daily::DailyLevel = levels[GameData::DailyLevelIndex()];
    return true;
}

}  // namespace lexmoor
