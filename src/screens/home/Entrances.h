#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "data/LanguageType.h"

// Which ways in the home screen offers, as plain functions of the player.

namespace lexmoor {

inline constexpr int kDailyUnlockLevel = 15;

namespace entrance {
enum Slot {
    kBible,
    kTwist,
    kClassic,       ///< Beside other modes.
    kClassicAlone,  ///< When there are none.
    kDailyLock,
    kConnect,
    kCross,
    kScroll,
    kPuzzle,
    kLink,
    kSlotCount,
};

struct Lock {
    Slot over;
    int opensAtLevel;
};
inline constexpr std::array kLocks{Lock{kConnect, 20}, Lock{kBible, 25}, Lock{kLink, 35}};
}  // namespace entrance

struct HomePlayer {
    /// From the preferences.
    static HomePlayer Current();

    LanguageType language = LanguageType::EN;
    int theme = 1;
    /// The further of Normal and Hide.
    int level = 1;
    // The player's groups. Players from before the first two existed are in neither.
    std::optional<int> spainBibleTwist = 0;
    std::optional<int> englishLink = 0;
    int indiaNewMode = 0;
    int malaysiaPuzzle = 0;
};

struct Entrances {
    static Entrances For(const HomePlayer& player);

    std::bitset<entrance::kSlotCount> slots;
    std::bitset<entrance::kLocks.size()> locks;
};

}  // namespace lexmoor
