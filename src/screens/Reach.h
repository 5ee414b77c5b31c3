#pragma once

#include "data/WordChapter.h"

namespace lexmoor {

enum class WordSetState { Complete, Playing, Lock };

/// How far the player has come in a mode, and so the state of each chapter, series and level.
struct Reach {
    int unlockLevel = 1;
    bool allLevelsDone = false;

    /// In the current mode and language.
    static Reach Current();
    /// As it was before the last level was won.
    Reach Previous() const { return {unlockLevel - 1, allLevelsDone}; }

    WordSetState StateOf(const WordChapter& chapter) const;
    WordSetState StateOf(const WordSeries& series) const;
    WordSetState StateOfLevel(int order) const;

private:
    WordSetState StateOfRange(int first, int last) const;
};

}  // namespace lexmoor
