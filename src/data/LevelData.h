#pragma once

#include <string>
#include <vector>

#include "data/Singletons.h"
#include "data/WordLevel.h"

namespace lexmoor {

/// The levels of the current mode and language, which it follows.
class LevelData : public SingleInstance<LevelData> {
public:
    std::vector<LevelRef> allLevelsData;
    /// The daily challenge's masks: a character a cell, '0' where it is blocked.
    std::vector<std::string> stringLevelData;

    void CreaterWordLevelArray();
    void ReadDailyChallenge();

    /// How many levels the current mode has in the current language; see `MaxLevelOf` for any other.
    static int MaxLevel();

private:
    void OnWake() override;
};

}  // namespace lexmoor
