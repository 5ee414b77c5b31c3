/*
 * Keeps the level in play in step with the order that `GameData` stores. A win is recorded by
 * `saveCompletedLevelInfo`, which notes where the player stood and then moves the stored order on.
 * `GoToNextLevel` afterwards loads the level at that order. `GoToChapterSelectAction` compares the
 * noted state with the new one, so it needs the win to be saved first.
 */
#include "data/GameInfoHolder.h"

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/LevelData.h"
#include "play/GameEventController.h"
#include "screens/chapters/ChapterSelectView.h"
#include "services/FlurryManager.h"

namespace lexmoor {
namespace {

// An int, so that it can be compared with the stored order.
int LevelCount() { return static_cast<int>(LevelData::Instance()->allLevelsData.size()); }

/// Brought inside the level list.
int StoredOrder() { return std::max(1, std::min(GameData::LastPlayingLevelOrder(), LevelCount())); }

/// Null when there are no levels.
LevelRef StoredLevel() { return LevelCount() == 0 ? nullptr : LevelData::Instance()->allLevelsData[StoredOrder() - 1]; }

// The existence of the key is the whole answer; its value is not read.
bool AllLevelsAreDone() { return prefs().HasKey(GameData::IsAllLevelComplete()); }

}  // namespace

void GameInfoHolder::OnStart() {
    // The events report only later changes, so the first level is placed by hand.
    OnLanguageChanged();
    LanguageService::ChangeLanguageEvent.Add(this, &GameInfoHolder::OnLanguageChanged);
    GameData::OnModeChange.Add(this, &GameInfoHolder::OnLanguageChanged);
}

void GameInfoHolder::OnLanguageChanged() {
    // Not through `SetCurrentLevel`: each language and mode keeps its own half-played level.
    if (LevelRef level = StoredLevel()) PlaceOn(std::move(level));
}

// The level must not be null. The argument is moved from first, so the series is read through the
// member.
void GameInfoHolder::PlaceOn(LevelRef level) {
    currentLevel_ = std::move(level);
    currentSeries = currentLevel_->Series();
    currentChapter = currentSeries->Chapter();
}

void GameInfoHolder::SetCurrentLevel(LevelRef level) {
    if (!level) return;
    // Order 0 marks the blank record. Replacing it leaves the saved findings alone, so a
    // half-played level survives a restart.
    const bool hasLevel = currentLevel_->order != 0;
    if (hasLevel && currentLevel_->order != level->order) {
        GameData::SetLastPlayingLevelOrder(level->order);
        GameData::ResetMatchedWord();
        GameData::ResetDictionaryBonus();
    }
    currentLevel_ = std::move(level);
}

void GameInfoHolder::RestorePlayingLevel() {
    const LevelRef level = StoredLevel();
    if (!level) return;
    // Must come before `PlaceOn`, which replaces the level: the change of order would then go
    // unseen and the old findings would stay.
    SetCurrentLevel(level);
    PlaceOn(level);
}

void GameInfoHolder::saveCompletedLevelInfo() {
    completedLevel = currentLevel_;
    // Must be read before the order moves on, which may unlock a level. Winning 7 as the newest
    // level notes 7 here, and the last line then unlocks 8.
    lastUnlockLevel = GameData::UnlockLevel();
    lastSeriesName = currentSeries->name;
    lastChapterName = currentChapter->package_name;

    FlurryManager::AdjustReport();
    FlurryManager::ReportLevelPassed();
    if (GameData::IsConnect()) FlurryManager::ReportConnectLevelPassed();

    GameData::SetCompleteLevelCount(GameData::CompleteLevelCount() + 1);
    GameData::SetLastPlayingLevelOrder(StoredOrder() + 1);
}

void GameInfoHolder::GoToNextLevel() {
    bus().onBeforeGotoNextLevel();
    RestorePlayingLevel();
}

void GameInfoHolder::GoToChapterSelectAction() {
    GoToNextLevel();
    const bool unlockedNothing = lastUnlockLevel == GameData::UnlockLevel();
    if (unlockedNothing) {
        // Nothing new is unlocked by replaying an old level or by winning the very last one. Only
        // at the end of the list is the chapter celebrated.
        if (GameData::LastPlayingLevelOrder() >= LevelCount()) ChapterSelectView::FinishChapter = true;
    } else if (lastChapterName != currentChapter->package_name) {
        // The chapter is tested before the series, so that entering a new chapter celebrates the
        // chapter alone.
        ChapterSelectView::FinishChapter = true;
    } else if (lastSeriesName != currentSeries->name) {
        ChapterSelectView::FinishSeries = true;
    }
}

bool GameInfoHolder::IsNewLevelComplete() {
    const GameInfoHolder& holder = *Instance();
    // Compares with the noted mark, because the win itself has already raised the current one.
    return holder.completedLevel && holder.completedLevel->order == holder.lastUnlockLevel && !AllLevelsAreDone();
}

bool GameInfoHolder::IsNewLevel() {
    // The last level stays equal to the mark even after it is won, so the key must be checked as
    // well.
    return Instance()->currentLevel_->order == GameData::UnlockLevel() && !AllLevelsAreDone();
}

}  // namespace lexmoor
