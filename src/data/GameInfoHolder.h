#pragma once

#include "data/Singletons.h"
#include "data/WordLevel.h"

namespace lexmoor {

/// The level in play, with its series and chapter. It follows the language and the mode. Where there are no levels,
/// all three are blank records, never null.
class GameInfoHolder : public SingleInstance<GameInfoHolder> {
public:
    SeriesRef currentSeries = std::make_shared<WordSeries>();
    ChapterRef currentChapter = std::make_shared<WordChapter>();

    /// The level that was won last; null before the run's first.
    LevelRef completedLevel;
    /// As they were when it was won.
    int lastUnlockLevel = 0;
    Text lastSeriesName;
    Text lastChapterName;

    const LevelRef& currentLevel() const { return currentLevel_; }
    /// Moving to another order stores it, and forgets what was found in the level that is left. The series and the
    /// chapter are the caller's to set.
    void SetCurrentLevel(LevelRef level);

    /// Goes to the stored order, or to the level nearest to it.
    void RestorePlayingLevel();
    /// Records a win and moves the stored order on.
    void saveCompletedLevelInfo();
    void GoToNextLevel();
    /// Goes to the next level, and tells the chapter screen whether to celebrate a series or a chapter.
    void GoToChapterSelectAction();

    /// The level just won was the newest unlocked one.
    static bool IsNewLevelComplete();
    /// The level in play is the newest unlocked one.
    static bool IsNewLevel();

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
    void OnLanguageChanged();
    void PlaceOn(LevelRef level);

    LevelRef currentLevel_ = std::make_shared<WordLevel>();
};

}  // namespace lexmoor
