#pragma once

#include <optional>

#include "platform/Ads.h"

namespace lexmoor {

enum class AdCard { Interstitial, Rewarded, AppOpen };

/// What an ad network that cannot draw for itself has on the screen.
struct AdDisplay {
    std::optional<BannerPosition> banner;
    int bannerHeight = 0;  ///< In screen pixels.
    /// It covers the screen, and the game is paused behind it.
    std::optional<AdCard> card;
    int secondsLeft = 0;  ///< Of a rewarded card, rounded up.

    bool operator==(const AdDisplay&) const = default;
};

}  // namespace lexmoor
