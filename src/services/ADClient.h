#pragma once

#include <memory>

#include "data/Singletons.h"
#include "services/RewardType.h"

namespace lexmoor {

class GUIEventHandler;
class IConfigUtilityClient;

/// The one place that decides when an ad may appear. Everything else reaches ads through it.
class ADClient : public SingletonMono<ADClient> {
public:
    ADClient();
    ~ADClient() override;

    /// The loading canvas in canvas units; zero until the loading screen has measured it.
    static inline Vec2 screenSize;

    /// The ads-off switch. Rewarded videos, which the player asks for, stay on.
    static bool DontShowADEveryAgain();

    // The banner

    /// Once this has been true it stays so, in every mode, language and later run.
    bool ShouldShowBannerAD();
    /// In canvas units.
    float UIBannerAdHeight() const;
    /// Asks for the banner when it is due, at most once a run.
    void TryShowBannerAd();

    // Interstitials

    /// Levels completed since the last chance of an interstitial.
    int InterstitalADIntervalCount() const;
    void SetInterstitalADIntervalCount(int count);
    /// Uses up the count of levels whenever that is high enough, even if it is then too soon after the last ad.
    bool ShouldShowInterstitalAD();
    void TryShowInterstitalAD();
    /// Its listeners hear one interstitial only.
    Event<> onInterstitialAdFinish;

    // Rewarded videos

    /// Written before asking for a video. While the event hub reports a video's result, it is that video's requester.
    static inline RewardType rewardType = RewardType::Dialog;
    static inline Event<> onRewardVideoLoadedAction;
    static inline Event<> onRewardVideoPlay;
    Event<> onRewardVideoOpening;
    Event<> onRewardVideoFinish;

    bool IsRewardADReady();
    /// True when a video started.
    bool TryShowRewardVideo();
    /// All that an offer has to do: names itself, asks for the video and, if one started, reports where from.
    bool TryShowRewardVideoFor(RewardType requester);

    // The app-open ad

    static inline bool isShowingAd = false;

    /// False when ads are off or there is no ad network, so that waiting for one would be in vain.
    static bool CanLoadOpenAd();
    /// Raises `ShareEvent::OnOpenAdLoaded` in a later frame, unless the load fails.
    static void LoadOpenAd();
    static void ShowOpenAd();

private:
    void Init() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    void OnBridgeReady();
    void ShowBannerAD();
    Routine RepositionBanner();
    void OnInterstitialAnswer(bool shown);
    void HandleOnInterstitialAdClosed();
    void DoOnInterstitialAdFinish();
    bool ShowRewardAd();
    void HandleRewardBasedVideoOpening();
    void HandleRewardBasedVideoClosed();
    void ReportVideoLater(std::string_view name, float delay, Event<> GUIEventHandler::*report);

    static inline const ResetEachRun reset_{screenSize, rewardType, isShowingAd};

    std::unique_ptr<IConfigUtilityClient> configclient_;
    bool didShowBannerAd_ = false;
    bool didWatchRewardVideo_ = false;
    RewardType videoRequester_ = RewardType::Dialog;
};

}  // namespace lexmoor
