#pragma once

#include <functional>

#include "engine/Component.h"
#include "services/ads/AdListeners.h"

namespace lexmoor {

/// The game's side of the ad and configuration SDK. Every call, callback and event is on the main thread. A blocking
/// call, and a routine, waits a bounded time for the SDK and then answers false.
class IConfigUtilityClient {
public:
    using Answer = std::function<void(bool)>;

    virtual ~IConfigUtilityClient() = default;

    BannerAdListener bannerListener;
    InterstitialAdListener interadListener;
    RewardVideoAdListener rewardListener;

    /// Waits, in a routine of `host`, until the SDK is ready or has had its time, then calls `initializeCallback`.
    virtual void initialize(Handle<Component> host, std::function<void()> initializeCallback) = 0;
    /// Raises the events that the SDK has sent since the last call. To be called every frame.
    virtual void DeliverEvents() = 0;

    /// In screen pixels.
    virtual int getSuggestBannerAdHeight() = 0;
    /// This and the two loads, when asked for before the SDK's objects exist, happen once they do.
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;

    virtual void LoadInterstitial() = 0;
    /// Blocks.
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual Routine IsInterstitialLoadedCo(int placeid, Answer callback) = 0;
    virtual Routine ShowInterstitialCo(int placeid, Answer callback) = 0;

    virtual void LoadRewardVideo() = 0;
    /// These three block.
    virtual bool IsRewardLoaded() = 0;
    virtual bool ShowRewardAd() = 0;
    virtual void CleanUp() = 0;
};

}  // namespace lexmoor
