/*
 * Turns the player's unlock level into the state of a level, chapter or series, by comparing it
 * with an inclusive range of level orders.
 */
#include "screens/Reach.h"

#include "data/GameData.h"

namespace lexmoor {

Reach Reach::Current() { return {GameData::UnlockLevel(), prefs().HasKey(GameData::IsAllLevelComplete())}; }

WordSetState Reach::StateOf(const WordChapter& chapter) const {
    return StateOfRange(chapter.firstLevelAtChapter, chapter.lastLevelAtChapter);
}

WordSetState Reach::StateOf(const WordSeries& series) const {
    return StateOfRange(series.firstLevelAtSet, series.lastLevelAtSet);
}

WordSetState Reach::StateOfLevel(int order) const {
    // Checked first, so a level beyond unlockLevel stays locked even when allLevelsDone is set.
    return order > unlockLevel ? WordSetState::Lock : StateOfRange(order, order);
}

// With unlockLevel 12, levels 1 to 10 are Complete, 11 to 20 Playing and 21 to 30 Lock.
WordSetState Reach::StateOfRange(int first, int last) const {
    if (allLevelsDone || unlockLevel > last) return WordSetState::Complete;
    return unlockLevel < first ? WordSetState::Lock : WordSetState::Playing;
}

}  // namespace lexmoor
