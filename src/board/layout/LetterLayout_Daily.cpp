/*
 * Builds the daily board, or reads back the one already made today. `GenerateNormal` sets the
 * words and the grid first, since `LoadTodaysLayout` reads with `words`. Without a stored board to
 * use, a mask drawn at random blocks cells, a `StraightPlacer` lays the words around them, and the
 * result is saved together with the date.
 */
#include "board/layout/LetterLayout_Daily.h"

#include "board/layout/CharacterStore.h"
#include "board/layout/StraightPlacer.h"
#include "data/GameData.h"
#include "data/LevelData.h"
#include "screens/daily/Calendar.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

/// The length that the cells share, in canvas units. A narrower screen has fewer rows share it.
constexpr int kGridSpan = 974;

std::string_view DrawMask() {
    const std::vector<std::string>& masks = LevelData::Instance()->stringLevelData;
    return masks.empty() ? std::string_view() : masks[rng().IndexIn(masks)];
}

}  // namespace

std::vector<Point> LetterLayout_Daily::BarriersOf(std::string_view mask) {
    std::vector<Point> barriers;
    for (int index = 0; index < std::min<int>(mask.size(), kSize.CellCount()); ++index) {
        const Point fromBottom = kSize.PointAt(index);
        // The row is flipped: index 0 becomes (0, 10), and index 98, the last, becomes (8, 0).
        if (mask[index] == '0') barriers.push_back({fromBottom.x, kSize.rows - 1 - fromBottom.y});
    }
    return barriers;
}

void LetterLayout_Daily::GenerateNormal() {
    TakeWords(DailyLevel ? DailyLevel->puzzleItems : std::vector<Text>());
    // Whole-number division: 974 over 11 rows gives 88, and over 9 rows, when `screenProp` is 2,
    // gives 108.
    BeginGrid(kSize, kGridSpan / (kSize.rows - static_cast<int>(SystemInfoAccess::screenProp)));
    if (LoadTodaysLayout()) return;

    StraightPlacer placer(kSize, rng(), BlockedWords::OfLanguage());
    for (const Point barrier : BarriersOf(DrawMask())) placer.Block(barrier);
    placer.Place(words);
    BackWays = placer.FillEmpty(CharacterStore::GetLanguageChar());

    SaveLayout(WriteStraightLayout(BackWays));
    prefs().SetString(GameData::SaveLayoutDate(), Calendar::TodayString());
}

bool LetterLayout_Daily::LoadTodaysLayout() {
    // The date counts only when a layout is stored. One of another day is cleared, so that a new
    // board is made.
    if (prefs().HasKey(GameData::SaveLayoutStr()) &&
        !Calendar::IsToday(prefs().GetString(GameData::SaveLayoutDate()))) {
        GameData::ClearSaveKey();
        return false;
    }
    return LoadLayout([](TextView text) { return ReadStraightLayout(text, kSize, words); });
}

}  // namespace lexmoor
