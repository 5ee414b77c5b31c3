#pragma once

#include <map>
#include <mutex>

#include "platform/AdDisplay.h"
#include "platform/Clock.h"
#include "platform/Geometry.h"
#include "platform/standin/ServiceThread.h"

namespace lexmoor {

struct Journal;

/// An ad network that always has an ad, and whose ads are plain cards. It answers from a thread of its own, as a real
/// one would. Whoever runs the game draws what `Advance` answers.
class PlaceholderAds : public AdSdk, public AppOpenAds {
public:
    static constexpr std::chrono::seconds kVideoLength{5};

    PlaceholderAds(Vec2 screenSize, const Clock& clock, Journal* journal, ServiceThread::Pace pace);

    /// Once a frame on the main thread, also while the game is paused. A video that has run its length pays and closes.
    AdDisplay Advance();
    /// A video that is closed this way does not pay.
    void CloseCard();

    void Post(std::function<void()> job) override { thread_.Post(std::move(job)); }
    int SuggestedBannerHeight() override { return bannerHeight_; }
    void SetMediationListener(std::function<void()> listener) override { listener(); }
    std::shared_ptr<BannerView> MakeBannerView(const std::string& name, BannerPosition position) override;
    std::shared_ptr<InterstitialAd> GetInterstitial(const std::string& name) override;
    bool ShowInterstitial(const std::string& /*name*/, int /*placement*/) override {
        return Show(AdCard::Interstitial);
    }
    void LoadRewardVideo(AdListener listener) override { Load(AdCard::Rewarded, std::move(listener)); }
    bool IsRewardVideoLoaded() override { return IsLoaded(AdCard::Rewarded); }
    bool ShowRewardVideo() override { return Show(AdCard::Rewarded); }
    void LoadAppOpenAd(const std::string& unit, Completion completion) override;

    // With no network behind it there is nothing to set up or to wait for.
    void AddTestDevice(const std::string& /*id*/) override {}
    void EnableAttribution() override {}
    void EnableAnalyticsReporter() override {}
    void Initialize(const std::string& /*publisherDomain*/, const std::string& /*adConfigurationJson*/) override {}
    void SetConfigUpdateListener(std::function<void()> /*listener*/) override {}
    bool IsConfigUpdateExpected() override { return false; }
    void SetPreferredBannerSize(BannerSize /*size*/) override {}
    void Notify(Lifecycle /*stage*/) override {}

private:
    class Banner;
    class Interstitial;
    class OpeningAd;

    // On the ads' thread.
    void Load(AdCard card, AdListener listener);
    bool IsLoaded(AdCard card);
    bool Show(AdCard card);

    void Close(AdCard card, bool rewarded);
    void Record(const char* ad, const char* event);

    const Clock& clock_;
    Journal* journal_;
    const int bannerHeight_;

    // The main thread's.
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    bool bannerIsLoaded_ = false;
    bool bannerIsVisible_ = true;
    std::optional<AdCard> presented_;
    LocalTime presentedAt_;

    // The ads' thread's.
    std::map<AdCard, AdListener> listeners_;
    std::optional<AdCard> open_;

    std::mutex mutex_;
    std::optional<AdCard> toPresent_;  ///< Handed from the ads' thread to the main one.

    ServiceThread thread_;  ///< Last, because its jobs use the rest.
};

}  // namespace lexmoor
