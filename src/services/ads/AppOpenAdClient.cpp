/*
 * Loads one app-open ad, keeps it until it has been shown, and reports its course through shared
 * events and flags. The network's answers are put into the inbox and handled when the component's
 * update drains it. Load has to have succeeded before Show can do anything but log.
 */
#include "services/ads/AppOpenAdClient.h"

#include "services/ADClient.h"
#include "services/ShareEvent.h"
#include "services/ads/AdConfiguration.h"
#include "shell/ApplicationController.h"

namespace lexmoor {

void AppOpenAdClient::Load() {
    if (AppOpenAds* network = platform().appOpenAds) {
        network->LoadAppOpenAd(AppOpenAdUnit(platform().settings),
                               inbox_.Deferring(std::bind_front(&AppOpenAdClient::OnLoadEnded, this)));
    }
}

void AppOpenAdClient::OnLoadEnded(std::shared_ptr<AppOpenAd> ad, const std::string& error) {
    // A failed load leaves an ad that is already held in place and raises no event.
    if (!ad) return LogError(error);
    openAd_ = std::move(ad);
    ShareEvent::OnOpenAdLoaded();
}

void AppOpenAdClient::Show() {
    if (!openAd_ || ADClient::isShowingAd) return LogInfo("No splash ad cached");
    // Set before the ad is asked to open, so that the flag already stands when the ad covers the
    // game.
    ApplicationController::applicationPauseByAd = true;
    openAd_->Show(inbox_.Deferring(std::bind_front(&AppOpenAdClient::OnAdEvent, this)));
}

void AppOpenAdClient::OnAdEvent(const AdEvent& event) {
    if (event.kind == AdEvent::Kind::Shown) {
        LogInfo("Displayed app open ad");
        ADClient::isShowingAd = true;
        ShareEvent::OnOpenAdShow();
    } else if (event.kind == AdEvent::Kind::Dismissed) {
        LogInfo("Closed app open ad");
        // An ad serves for one showing. It is dropped and the flag cleared before the event, so a
        // listener that reacts to the closing finds the state up to date.
        openAd_.reset();
        ADClient::isShowingAd = false;
        ShareEvent::OnOpenAdClose();
    } else if (event.kind == AdEvent::Kind::Failed) {
        LogInfo("Failed to present the ad (reason: {0})", event.error);
        openAd_.reset();
    }
}

}  // namespace lexmoor
