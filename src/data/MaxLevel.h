/*
 * Gives level counts from constants, without reading any level file.
 */
#pragma once

#include "data/LanguageType.h"
#include "data/Mode.h"

namespace lexmoor {

/// How many levels a mode has in a language.
constexpr int MaxLevelOf(Mode mode, LanguageType language) {
    // Indexed by language number, so the order must follow the enum: RU is 15 and gives 480. `END`
    // would make `at` throw.
    constexpr std::array<int, kLanguageCount> kConnectLevels{3360, 1920, 1680, 1440, 960, 960, 960, 1440, 880, 880,
                                                             960,  960,  960,  880,  960, 480, 960, 960,  960};
    switch (mode) {
        case Mode::Bible: return 1680;
        case Mode::Cross: return 3440;
        case Mode::Puzzle: return 1600;
        case Mode::Link: return 2400;
        case Mode::Connect: return kConnectLevels.at(static_cast<int>(language));
        // Normal, Daily, Twist, Scroll and Hide share these counts.
        default: return language == LanguageType::EN ? 2080 : language == LanguageType::HI ? 1680 : 1760;
    }
}

}  // namespace lexmoor
