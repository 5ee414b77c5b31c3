/*
 * Makes the board for words that bend from cell to cell. For a first level, `GuideBoard` turns a
 * row of `EnglishGuide` into a record or refuses it, and a refusal leads on to `GenerateNormal`.
 * That one sizes the grid by the letter count, then reads back the saved board of the newest
 * unlocked level or places the words anew. Both ways call `BeginGrid` before they set `BackWays`,
 * which it empties.
 */
#include "board/layout/LetterLayout_Twist.h"

#include <algorithm>

#include "board/layout/CharacterStore.h"
#include "board/layout/TwistPlacer.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

/// The length that the cells share, in canvas units.
constexpr int kGridSpan = 974;
constexpr int kLeastColumns = 4;
/// The three words of the first level.
constexpr size_t kGuideWords = 3;

const std::vector<Text>& LevelWords() { return GameInfoHolder::Instance()->currentLevel()->puzzleItems; }

int LetterCount(const std::vector<Text>& words) {
    int letters = 0;
    for (const Text& word : words) letters += static_cast<int>(word.size());
    return letters;
}

}  // namespace

// The second number is already a cell, counted row by row from 0: `{4, 4, 0, 1, ...}` is a side of
// 4, then the cells (0, 1), (0, 0) and (1, 0).
const std::vector<std::vector<int>> LetterLayout_Twist::EnglishGuide{
    {4, 4, 0, 1, 2, 11, 15, 14, 13, 5, 10, 13},  // EN
    {},                                          // DE
    {},                                          // FR
    {4, 4, 0, 1, 2, 5, 10, 13, 13, 14, 15, 11},  // ES
};

GridSize LetterLayout_Twist::CalcPanelSize(int letters, int screenProp) {
    // With `screenProp` 0, 20 letters keep 4 columns (4 * 5) and get 16 cells, while 21 letters go
    // to 5 columns and 25 cells.
    int columns = kLeastColumns;
    // One row more than the grid gets: shared letters make up for it.
    while (columns * (columns + screenProp + 1) < letters) ++columns;
    // Four columns get one row less than `screenProp` asks for: at 2, 28 letters get 4 by 5, and
    // 29 letters get 5 by 7.
    const int extraRows = screenProp - (columns == kLeastColumns && screenProp > 0 ? 1 : 0);
    return {columns, columns + extraRows};
}

float LetterLayout_Twist::KeySizeOf(GridSize size, bool isVerticalScreen) {
    // A vertical screen fits the shorter side to the span: 5 by 7 gives 974 / 5 = 194, against 974
    // / 7 = 139 otherwise. The division drops the fraction.
    const auto [shortSide, longSide] = std::minmax(size.columns, size.rows);
    return static_cast<float>(kGridSpan / (isVerticalScreen ? shortSide : longSide));
}

std::optional<LayoutRecord> LetterLayout_Twist::GuideBoard(const std::vector<int>& row, const std::vector<Text>& words,
                                                           Random& random, TextView alphabet,
                                                           const BlockedWords& blocked) {
    if (row.empty() || row.front() <= 0) return std::nullopt;
    const GridSize size{row.front(), row.front()};

    LayoutRecord record;
    // Runs on through the row across the words, so a word's cells start where those of the one
    // before it end. Entry 0 is the side.
    size_t next = 1;
    for (size_t w = 0; w < std::min(words.size(), kGuideWords); ++w) {
        PutWay way(words[w]);
        for (const char16_t letter : words[w]) {
            // Words with more letters than the row has cells are refused, while cells left over at
            // its end are ignored.
            if (next >= row.size()) return std::nullopt;
            way.path.push_back(size.PointAt(row[next++]));
            way.chars.push_back(letter);
        }
        if (!record.Add(words[w], std::move(way))) return std::nullopt;
    }
    // The fillers cover every cell. Those under a word are never shown.
    TwistPlacer fillers(size, random, blocked);
    for (const auto& [key, way] : record) fillers.Show(way);
    for (auto& [key, filler] : fillers.FillEmpty(alphabet)) record.Add(key, std::move(filler));
    if (!IsWholeTwistBoard(record, size)) return std::nullopt;
    return record;
}

void LetterLayout_Twist::GenerateNormal() {
    TakeWords(LevelWords());
    const std::vector<Text> randomPuzzle = WordRandom(LevelWords(), rng());
    const GridSize size = CalcPanelSize(LetterCount(words), static_cast<int>(SystemInfoAccess::screenProp));
    BeginGrid(size, KeySizeOf(size, SystemInfoAccess::isVerticalScreen));

    const bool keepsLayout = IsUnlockLevelInPlay();
    if (keepsLayout && LoadLayout([size](TextView text) { return ReadTwistLayout(text, size, words); })) return;

    TwistPlacer placer(size, rng(), BlockedWords::OfLanguage());
    placer.Place(randomPuzzle);
    BackWays = placer.FillEmpty(CharacterStore::GetLanguageChar());
    if (keepsLayout) SaveLayout(WriteTwistLayout(BackWays));
}

void LetterLayout_Twist::GuiedLayoutNormal() {
    const auto language = static_cast<size_t>(LanguageService::CurrentLanguage());
    const std::vector<int> noRow;
    const std::vector<int>& row = language < EnglishGuide.size() ? EnglishGuide[language] : noRow;
    std::optional<LayoutRecord> record =
        GuideBoard(row, LevelWords(), rng(), CharacterStore::GetLanguageChar(), BlockedWords::OfLanguage());
    // A language without a board of its own, or a first level that was not written for it, gets a generated one.
    if (!record) return GenerateNormal();

    // A record exists, so `GuideBoard` has found the row filled and its side above zero, which the
    // division below needs.
    const GridSize size{row.front(), row.front()};
    BeginGrid(size, static_cast<float>(kGridSpan / size.columns));
    BackWays = std::move(*record);
}

}  // namespace lexmoor
