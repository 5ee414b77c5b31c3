#pragma once

#include <optional>

#include "platform/standin/AnalyticsFile.h"
#include "platform/standin/DesktopIntents.h"
#include "platform/standin/DesktopNotifications.h"
#include "platform/standin/Launcher.h"
#include "platform/standin/PlaceholderAds.h"

namespace lexmoor {

struct Platform;

/// All that takes the place of a phone's services and of the ad and analytics networks. On a platform with a journal
/// they reach nothing outside the data folder, and their threads keep step with the game.
class StandIns {
public:
    /// Plugs them into a platform that already has its clock, data folder, device and settings.
    explicit StandIns(Platform& platform);

    /// To be called every frame, and now and then while the game is minimised.
    void Poll(bool minimised);
    /// Null unless the `ads` setting asks for them.
    PlaceholderAds* Ads() { return ads_ ? &*ads_ : nullptr; }

private:
    Launcher launcher_;
    ServiceThread analyticsThread_;
    AnalyticsFile analytics_;
    DesktopIntents intents_;
    DesktopNotifications notifications_;
    std::optional<PlaceholderAds> ads_;
};

}  // namespace lexmoor
