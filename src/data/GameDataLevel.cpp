// Loading the mode and forgetting a level: what reaches into the board and the matcher.

#include "board/layout/LetterLayout.h"
#include "data/GameData.h"
#include "matching/MatchedWordHandler.h"
#include "matching/lines/LineColor.h"
#include "matching/lines/LinesController.h"

namespace lexmoor {
namespace {

void DeleteKeys(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) prefs().DeleteKey(key);
}

/// All that the player found or paid for on a board.
void DeleteFindings() {
    DeleteKeys({GameData::matchLevelWordKey(), GameData::ContentWithColorSaveKey(), GameData::HintWordSaveKey(),
                GameData::FanWordSaveKey(), GameData::MatchWordPointKey(), GameData::HideTextCharacterSaveKey()});
}

}  // namespace

void GameData::LoadMode() {
    const auto stored = static_cast<Mode>(prefs().GetInt(ModeSaveKey()));
    mode_ = std::ranges::count(kAllModes, stored) > 0 ? stored : Mode::Normal;
    LetterLayout::OnModeChange();
}

bool GameData::IsScrollFail() { return IsScroll() && !MatchedWordHandler::levelCompleted(); }

void GameData::ResetMatchedWord() {
    if (!IsScrollFail()) DeleteKeys({SaveLayoutStr(), LevelWordHash()});
    DeleteKeys({LinkOrderSaveKey(), ScrollTimeSaveKey()});
    DeleteFindings();
    LineColor::Reset();
    LinesController::WordColorClear();
    SetIsRotate(false);
}

void GameData::ClearSaveKey() {
    prefs().DeleteKey(SaveLayoutStr());
    DeleteFindings();
    MatchedWordHandler::ResetLevel();
}

}  // namespace lexmoor
