#pragma once

#include <memory>

#include "data/Singletons.h"
#include "platform/Ads.h"
#include "services/ads/MainThreadQueue.h"

namespace lexmoor {

/// Holds the app-open ad for `ADClient`. It is a component of its own because it is needed on the loading screen,
/// before the other ads may start.
class AppOpenAdClient : public SingletonMono<AppOpenAdClient> {
public:
    void Load();
    void Show();

private:
    void OnUpdate() override { inbox_.Drain(); }
    void OnLoadEnded(std::shared_ptr<AppOpenAd> ad, const std::string& error);
    void OnAdEvent(const AdEvent& event);

    MainThreadQueue inbox_;
    std::shared_ptr<AppOpenAd> openAd_;
};

}  // namespace lexmoor
