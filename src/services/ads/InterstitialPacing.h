#pragma once

#include <optional>

namespace lexmoor {

/// How often interstitials may come.
struct InterstitialPacing {
    /// Where the player stands when there is a chance of one.
    struct Chance {
        int highestLevel = 0;
        int levelsSinceLastChance = 0;
        bool isDaily = false;
        std::optional<double> secondsSinceLastAd;  ///< Nothing when there has been none.
    };

    enum class Verdict {
        NotDue,   ///< The count of levels goes on.
        TooSoon,  ///< The count is used up all the same.
        Show,
    };

    int afterLevel = 0;
    int everyLevel = 0;
    int secondsApart = 0;

    /// A test group's own pacing; this one for a number that names no group.
    InterstitialPacing ForTestGroup(int group) const;
    Verdict Judge(const Chance& chance) const;
};

}  // namespace lexmoor
