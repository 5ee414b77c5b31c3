#include "platform/standin/StandIns.h"

#include "platform/DataFolder.h"
#include "platform/Platform.h"

namespace lexmoor {
namespace {

ServiceThread::Pace PaceOn(const Platform& platform) {
    // A journal needs the same order on every run, so each job is awaited.
    return platform.journal ? ServiceThread::Pace::Lockstep : ServiceThread::Pace::Free;
}

}  // namespace

StandIns::StandIns(Platform& platform)
    : analyticsThread_(PaceOn(platform)),
      analytics_(platform.dataFolder->PathOf("analytics.log"), *platform.clock, analyticsThread_, platform.journal),
      intents_(launcher_, platform.journal),
      notifications_(*platform.clock, launcher_, platform.journal) {
    if (platform.settings.ads == "placeholder") {
        ads_.emplace(platform.device.screenSize, *platform.clock, platform.journal, PaceOn(platform));
    }
    // Must follow the `emplace` above, or both pointers would be null. The platform holds
    // addresses of members, so this object must outlive their use and not move.
    platform.adSdk = Ads();
    platform.appOpenAds = Ads();
    platform.analytics = &analytics_;
    platform.intents = &intents_;
    platform.notifications = &notifications_;
}

void StandIns::Poll(bool minimised) {
    launcher_.Reap();
    // What falls due while the game is in front waits until it is minimised.
    if (minimised) notifications_.ShowDue();
}

}  // namespace lexmoor
