#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lexmoor {

enum class BannerPosition { Top = 1, Bottom };
enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50,
    Banner_Height_90,
    Banner_320_50,
    Banner_768_90,
    Banner_Adaptive
};

/// Something that has happened to an ad.
struct AdEvent {
    enum class Kind { Loaded, Failed, Shown, Rewarded, Clicked, Dismissed };

    Kind kind;
    std::string source = {};  ///< Of an ad that is shown: its network and its unit.
    std::string id = {};
    std::string error = {};  ///< Of one that failed.
};

/// Called on any thread.
using AdListener = std::function<void(const AdEvent&)>;

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void SetPosition(BannerPosition position) = 0;
    /// It appears as soon as it has loaded.
    virtual void Load(AdListener listener) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void Load(AdListener listener) = 0;
    virtual bool IsLoaded() = 0;
};

/// The ad and configuration SDK. Once asked for a kind of ad, it keeps one loaded by itself. An ad that takes the whole
/// screen pauses the game, and resumes it on closing.
class AdSdk {
public:
    enum class Lifecycle { Create, Start, Resume, Pause, Stop, Destroy };

    virtual ~AdSdk() = default;

    // On the game's thread, as are the calls of a banner view.

    /// Has the SDK's own thread run a job, in the order given.
    virtual void Post(std::function<void()> job) = 0;
    virtual void AddTestDevice(const std::string& id) = 0;
    virtual void EnableAttribution() = 0;
    virtual void EnableAnalyticsReporter() = 0;
    virtual void Initialize(const std::string& publisherDomain, const std::string& adConfigurationJson) = 0;
    /// The listener is called on any thread.
    virtual void SetConfigUpdateListener(std::function<void()> listener) = 0;
    virtual bool IsConfigUpdateExpected() = 0;
    virtual void SetPreferredBannerSize(BannerSize size) = 0;
    /// In screen pixels.
    virtual int SuggestedBannerHeight() = 0;

    // On the SDK's thread, as are the calls of an interstitial.

    /// The listener is called on any thread, once the networks are ready.
    virtual void SetMediationListener(std::function<void()> listener) = 0;
    virtual void Notify(Lifecycle stage) = 0;
    virtual std::shared_ptr<BannerView> MakeBannerView(const std::string& name, BannerPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> GetInterstitial(const std::string& name) = 0;
    virtual bool ShowInterstitial(const std::string& name, int placement) = 0;
    virtual void LoadRewardVideo(AdListener listener) = 0;
    virtual bool IsRewardVideoLoaded() = 0;
    virtual bool ShowRewardVideo() = 0;
};

/// A loaded ad for the moment the game opens.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    /// The listener hears `Shown` and then `Dismissed`, or `Failed`.
    virtual void Show(AdListener listener) = 0;
};

/// The network that serves app-open ads, in portrait. It is called on the game's thread.
class AppOpenAds {
public:
    /// Called on any thread, with the ad or with null and the reason.
    using Completion = std::function<void(std::shared_ptr<AppOpenAd> ad, std::string error)>;

    virtual ~AppOpenAds() = default;

    virtual void LoadAppOpenAd(const std::string& unit, Completion completion) = 0;
};

}  // namespace lexmoor
