#include "board/layout/LetterLayout_Normal.h"

#include <algorithm>

#include "board/layout/CharacterStore.h"
#include "board/layout/StraightPlacer.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "data/LanguageService.h"

namespace lexmoor {
namespace {

/// The width that the cells share, in canvas units.
constexpr int kGridSpan = 924;

/// The board of a first level, with the places of its three words.
struct GuideBoard {
    GridSize size;
    struct {
        int x, y, dir;
    } ways[3];
};

/// By `LanguageType`.
constexpr GuideBoard GuideOrder[kLanguageCount] = {
    {{4, 4}, {{0, 0, 1}, {3, 3, 3}, {0, 0, 5}}},  // EN
    {{5, 5}, {{0, 0, 1}, {0, 4, 6}, {4, 4, 3}}},  // DE
    {{5, 5}, {{0, 0, 1}, {0, 4, 6}, {4, 4, 3}}},  // FR
    {{4, 4}, {{0, 0, 1}, {1, 1, 5}, {3, 3, 3}}},  // ES
    {{5, 5}, {{0, 0, 1}, {4, 4, 3}, {1, 1, 5}}},  // IT
    {{4, 4}, {{2, 1, 7}, {0, 0, 1}, {3, 3, 3}}},  // NL
    {{4, 4}, {{0, 0, 1}, {0, 0, 5}, {3, 3, 3}}},  // DA
    {{5, 5}, {{0, 0, 2}, {1, 0, 5}, {3, 2, 7}}},  // PT
    {{5, 5}, {{0, 0, 1}, {1, 1, 5}, {4, 4, 3}}},  // PL
    {{5, 5}, {{1, 0, 1}, {4, 4, 3}, {0, 0, 5}}},  // SE
    {{4, 4}, {{0, 0, 5}, {3, 3, 3}, {0, 0, 1}}},  // CS
    {{5, 5}, {{0, 0, 1}, {3, 4, 3}, {1, 1, 5}}},  // HU
    {{5, 5}, {{0, 0, 1}, {3, 4, 3}, {1, 1, 5}}},  // JP
    {{5, 5}, {{0, 0, 1}, {3, 0, 7}, {3, 4, 3}}},  // FI
    {{5, 5}, {{0, 0, 1}, {4, 0, 7}, {3, 4, 3}}},  // NO
    {{4, 4}, {{0, 0, 1}, {2, 2, 8}, {3, 3, 3}}},  // RU
    {{4, 4}, {{0, 0, 1}, {2, 2, 8}, {3, 3, 3}}},  // TH
    {{5, 5}, {{0, 0, 1}, {0, 1, 5}, {4, 4, 3}}},  // HI
    {{4, 4}, {{3, 0, 3}, {0, 0, 5}, {0, 3, 1}}},  // AR
};
constexpr GuideBoard GuideOrderBible{{4, 4}, {{0, 0, 1}, {3, 3, 3}, {2, 1, 7}}};

const GuideBoard& GuideOfLanguage() { return GuideOrder[static_cast<int>(LanguageService::CurrentLanguage())]; }

const std::vector<Text>& LevelWords() { return GameInfoHolder::Instance()->currentLevel()->puzzleItems; }

bool KeepsLayout() {
    const bool modeSaves = GameData::IsNormal() || GameData::IsBible() || GameData::IsScroll() || GameData::IsHide();
    return modeSaves && IsUnlockLevelInPlay();
}

/// A screen of 16:9 or taller has room for an extra row. On a wider one the cells shrink to make it.
float CellSide(GridSize size) {
    const bool isTall = 1 / engine().screen().Aspect() - 16.f / 9 > -0.01f;
    const auto [shortSide, longSide] = std::minmax(size.columns, size.rows);
    return kGridSpan / (isTall ? shortSide : longSide);
}

}  // namespace

bool LetterLayout_Normal::IsFourColRow() const { return GuideOfLanguage().size.columns == 4; }

void LetterLayout_Normal::GenerateNormal() {
    TakeWords(LevelWords());
    const GridSize size = CalcPanelSize(words);
    BeginGrid(size, CellSide(size));
    if (KeepsLayout() && LoadLayout([size](TextView text) { return ReadStraightLayout(text, size, words); })) return;

    StraightPlacer placer(size, rng(), BlockedWords::OfLanguage());
    placer.Place(words);
    BackWays = placer.FillEmpty(CharacterStore::GetLanguageChar());
    if (KeepsLayout()) SaveLayout(WriteStraightLayout(BackWays));
}

void LetterLayout_Normal::GuiedLayoutNormal() {
    const GuideBoard& guide = GameData::IsBible() ? GuideOrderBible : GuideOfLanguage();
    const std::vector<Text>& levelWords = LevelWords();

    LayoutRecord record;
    for (size_t i = 0; i < std::min(levelWords.size(), std::size(guide.ways)); ++i) {
        const auto [x, y, dir] = guide.ways[i];
        record.Add(levelWords[i], {levelWords[i], x, y, dir, 0});
    }
    // Every cell gets a filler. Those under a word are never shown.
    StraightPlacer fillers(guide.size, rng(), BlockedWords::OfLanguage());
    for (const auto& [key, way] : record) fillers.Show(way);
    for (auto& [key, filler] : fillers.FillEmpty(CharacterStore::GetLanguageChar())) record.Add(key, filler);
    // A first level that was not written for this board still has to be playable.
    if (!IsWholeStraightBoard(record, guide.size)) return GenerateNormal();

    BeginGrid(guide.size, CellSide(guide.size));
    BackWays = std::move(record);
}

}  // namespace lexmoor
