/*
 * Takes a snapshot of the game state as a level ends, then derives the title, the line flight and
 * the way on from that snapshot alone.
 */
#include "screens/complete/LevelOutcome.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameInfoHolder.h"

namespace lexmoor {

LevelOutcome LevelOutcome::OfLastLevel() {
    const GameInfoHolder& holder = *GameInfoHolder::Instance();
    const bool timedOut = GameData::IsScrollFail();
    // After a timeout completedLevel is not the level just played, so the current one is
    // described. It also stands in when no level has been completed.
    const WordLevel& level = timedOut || !holder.completedLevel ? *holder.currentLevel() : *holder.completedLevel;
    return {.mode = GameData::CurrentMode(),
            .order = level.order,
            .isNew = timedOut ? GameInfoHolder::IsNewLevel() : GameInfoHolder::IsNewLevelComplete(),
            .isLastOfSeries = level.order == level.Series()->lastLevelAtSet,
            .timedOut = timedOut};
}

bool LevelOutcome::HasLinesInFlight() const {
    return IsFirstPlay() && !timedOut && mode != Mode::Connect && mode != Mode::Cross && mode != Mode::Link;
}

int LevelOutcome::TitleIndex() const {
    const auto title = std::ranges::find(kTitledModes, mode);
    return title == kTitledModes.end() ? 0 : static_cast<int>(title - kTitledModes.begin());
}

Offer LevelOutcome::WayOn() const {
    // Daily is tested first, so a daily level that happens to end its series does not lead to
    // Collect.
    if (IsDaily()) return Offer::Daily;
    if (timedOut) return Offer::Retry;
    return isNew && isLastOfSeries ? Offer::Collect : Offer::Next;
}

}  // namespace lexmoor
