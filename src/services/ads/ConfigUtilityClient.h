#pragma once

#include <memory>
#include <optional>

#include "services/ads/IConfigUtilityClient.h"
#include "services/ads/MainThreadQueue.h"

namespace lexmoor {

/// Its state belongs to the main thread alone: jobs for the SDK's thread take copies, and what they and the SDK's
/// listeners have to say comes back through a queue. So an SDK that answers late, or never, harms nothing.
class ConfigUtilityClient : public IConfigUtilityClient {
public:
    /// With no SDK it is ready at once and no ad ever loads.
    explicit ConfigUtilityClient(AdSdk* sdk) : sdk_(sdk) {}

    void initialize(Handle<Component> host, std::function<void()> initializeCallback) override;
    void DeliverEvents() override { inbox_.Drain(); }
    int getSuggestBannerAdHeight() override { return sdk_ ? sdk_->SuggestedBannerHeight() : 0; }
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    Routine IsInterstitialLoadedCo(int placeid, Answer callback) override;
    Routine ShowInterstitialCo(int placeid, Answer callback) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    bool ShowRewardAd() override;
    void CleanUp() override;

private:
    struct AdObjects {
        std::shared_ptr<InterstitialAd> interad;
        std::shared_ptr<BannerView> adview;
    };

    static AdObjects CreateAdObjects(AdSdk& sdk, std::function<void()> onMediationReady);

    void StartSdk();
    Routine AwaitSdk(float configTimeOut, std::function<void()> initializeCallback);
    void initialAdManager();
    void OnAdObjectsCreated(AdObjects objects);
    AdListener ListenerFor(const AdListenerProxy& proxy) const;
    bool HasInterstitial() const;
    bool AskAndBlock(std::function<bool()> ask);
    Routine AskAboutInterstitial(std::function<bool()> ask, Answer callback);

    AdSdk* sdk_;
    MainThreadQueue inbox_;
    AdObjects objects_;
    bool adCreating_ = false;
    bool adCreatingFinished_ = false;
    bool maxFinished_ = false;

    std::optional<BannerPosition> wantedBanner_;
    bool wantsInterstitial_ = false;
    bool wantsRewardVideo_ = false;
};

}  // namespace lexmoor
