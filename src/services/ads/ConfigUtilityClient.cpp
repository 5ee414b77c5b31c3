/*
 * Starts the ad SDK, has the ad objects made on its thread, and passes load, show and state
 * requests to it. Creation begins with the first of two things, a configuration update or the end
 * of the wait for one, and the start-up routine gives up after a further limit. Results and ad
 * events land in the inbox and take effect only when DeliverEvents drains it, so that call has to
 * go on during start-up too. Loads asked for too early are remembered and repeated once the
 * objects arrive.
 */
#include "services/ads/ConfigUtilityClient.h"

#include "engine/Engine.h"
#include "platform/Log.h"
#include "services/ads/AdConfiguration.h"
#include "services/ads/SdkQuestion.h"

namespace lexmoor {
namespace {

constexpr float kConfigUpdateSeconds = 3;
constexpr float kCreationSeconds = 3;
constexpr float kPollingSeconds = 3;
/// The game stands still for this long when the SDK is stuck.
constexpr std::chrono::milliseconds kBlockingPatience{500};

constexpr const char* kInterstitialName = "inter";

}  // namespace

void ConfigUtilityClient::initialize(Handle<Component> host, std::function<void()> initializeCallback) {
    if (!sdk_) return initializeCallback();

    StartSdk();
    const float configTimeOut = sdk_->IsConfigUpdateExpected() ? kConfigUpdateSeconds : 0;
    // Without a host there is no routine to wait in, so creation is only set going, and the
    // callback runs before the ad objects have arrived.
    if (host) {
        host->StartRoutine(AwaitSdk(configTimeOut, std::move(initializeCallback)));
    } else {
        initialAdManager();
        initializeCallback();
    }
}

void ConfigUtilityClient::StartSdk() {
    const Settings& settings = platform().settings;
    for (const std::string& device : Split(settings.adTestDevices, ',', EmptyPieces::Skip)) sdk_->AddTestDevice(device);
    sdk_->EnableAttribution();
    sdk_->Initialize(settings.publisherDomain, LocalAdConfiguration(settings));
    sdk_->SetConfigUpdateListener(inbox_.Deferring([this] {
        LogInfo("config center update successful");
        LogInfo("call initial Admanager in callback");
        initialAdManager();
    }));
}

// With a configuration update expected, creation is forced after 3 seconds and the wait ends after
// 6. With none expected, creation starts as soon as any time has passed, and the wait ends after
// 3.
Routine ConfigUtilityClient::AwaitSdk(float configTimeOut, std::function<void()> initializeCallback) {
    float elapsed = 0;
    bool gaveUpOnConfig = false;
    // Two answers are awaited, the created objects and the mediation's readiness, and they may
    // come in either order.
    while (!adCreatingFinished_ || !maxFinished_) {
        AWAIT(Wait::NextFrame());
        elapsed += engine().Time().delta;
        // The exchange lets this branch run once, though the condition stays true on each later
        // frame.
        if (elapsed > configTimeOut && !std::exchange(gaveUpOnConfig, true)) {
            LogInfo("timeout for wait config update");
            initialAdManager();
        }
        if (elapsed > configTimeOut + kCreationSeconds) {
            LogInfo("final timeout for wait initialAdManager");
            // Ends the loop by declaring both parts done. Objects that arrive later are still
            // taken over by OnAdObjectsCreated, but from here on reward requests go to the SDK
            // without waiting for them.
            adCreatingFinished_ = maxFinished_ = true;
        }
    }
    initializeCallback();
}

void ConfigUtilityClient::initialAdManager() {
    LogInfo("Enter initialAdManager");
    // The configuration update and the timeout both lead here, possibly one after the other. Only
    // the first call goes on, so the objects are made once.
    if (std::exchange(adCreating_, true)) return;

    sdk_->SetPreferredBannerSize(BannerSize::Banner_Adaptive);
    sdk_->EnableAnalyticsReporter();
    const auto onMediationReady = inbox_.Deferring([this] {
        LogInfo("Mediation Initialized");
        LogInfo("max finished");
        maxFinished_ = true;
    });
    const auto onCreated = inbox_.Deferring([this](const AdObjects& objects) { OnAdObjectsCreated(objects); });
    // The job holds the SDK pointer and the two deferred callbacks but not `this`, so the SDK's
    // thread does not touch the client's members.
    sdk_->Post([sdk = sdk_, onMediationReady, onCreated] { onCreated(CreateAdObjects(*sdk, onMediationReady)); });
}

// Runs on the SDK's thread. An exception is caught here, so the result is delivered in any case:
// if making the banner throws, the interstitial fetched before it is still returned, with a null
// `adview`.
ConfigUtilityClient::AdObjects ConfigUtilityClient::CreateAdObjects(AdSdk& sdk,
                                                                    std::function<void()> onMediationReady) {
    AdObjects objects;
    try {
        sdk.SetMediationListener(std::move(onMediationReady));
        sdk.Notify(AdSdk::Lifecycle::Create);
        objects.interad = sdk.GetInterstitial(kInterstitialName);
        objects.adview = sdk.MakeBannerView("banner", BannerPosition::Bottom);
        sdk.Notify(AdSdk::Lifecycle::Start);
        sdk.Notify(AdSdk::Lifecycle::Resume);
    } catch (const std::exception& failure) {
        // The game goes on with whatever was made before the failure.
        LogError(failure.what());
    }
    return objects;
}

void ConfigUtilityClient::OnAdObjectsCreated(AdObjects objects) {
    // The objects and the flag have to be in place before the remembered requests are repeated,
    // since those calls test them and would otherwise only be put off again.
    objects_ = std::move(objects);
    adCreatingFinished_ = true;
    if (wantedBanner_) ShowBanner(0, *wantedBanner_);
    if (wantsInterstitial_) LoadInterstitial();
    if (wantsRewardVideo_) LoadRewardVideo();
}

// The proxy is captured by reference and has to outlive any event still queued. The proxies passed
// here are members of this same client.
AdListener ConfigUtilityClient::ListenerFor(const AdListenerProxy& proxy) const {
    return inbox_.Deferring([&proxy](const AdEvent& event) { proxy.Raise(event); });
}

void ConfigUtilityClient::ShowBanner(int /*placeid*/, BannerPosition pos) {
    // Noted even when the banner exists. Before that, a later call replaces the position, so only
    // the last one asked for is used.
    wantedBanner_ = pos;
    if (!objects_.adview) return;
    objects_.adview->SetPosition(pos);
    objects_.adview->Load(ListenerFor(bannerListener));
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (objects_.adview) objects_.adview->SetVisible(show);
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
    if (objects_.adview) objects_.adview->SetPosition(pos);
}

void ConfigUtilityClient::LoadInterstitial() {
    // The wish stands only as long as the object is missing, and is cleared by the call that can
    // really load.
    wantsInterstitial_ = !objects_.interad;
    if (wantsInterstitial_) return;
    sdk_->Post([ad = objects_.interad, listener = ListenerFor(interadListener)] { ad->Load(listener); });
}

bool ConfigUtilityClient::IsInterstitialLoaded(int /*placeid*/) {
    // The test comes first because the question uses both the object and the SDK pointer. Without
    // an SDK there is no object, and the answer is false.
    return HasInterstitial() && AskAndBlock([ad = objects_.interad] { return ad->IsLoaded(); });
}

Routine ConfigUtilityClient::IsInterstitialLoadedCo(int /*placeid*/, Answer callback) {
    // The copy is taken when this is called, but the routine tests for the object only when it
    // runs. The object may have arrived in between and the copy still be null, hence the second
    // test.
    return AskAboutInterstitial([ad = objects_.interad] { return ad && ad->IsLoaded(); }, std::move(callback));
}

Routine ConfigUtilityClient::ShowInterstitialCo(int placeid, Answer callback) {
    return AskAboutInterstitial([sdk = sdk_, placeid] { return sdk->ShowInterstitial(kInterstitialName, placeid); },
                                std::move(callback));
}

void ConfigUtilityClient::LoadRewardVideo() {
    // Rewarded videos have no object of their own here, so the end of creation, or of the wait for
    // it, is what allows the load.
    wantsRewardVideo_ = !adCreatingFinished_;
    if (wantsRewardVideo_) return;
    sdk_->Post([sdk = sdk_, listener = ListenerFor(rewardListener)] { sdk->LoadRewardVideo(listener); });
}

bool ConfigUtilityClient::IsRewardLoaded() {
    // The flag stays false without an SDK, which keeps the null pointer from being used.
    return adCreatingFinished_ && AskAndBlock([sdk = sdk_] { return sdk->IsRewardVideoLoaded(); });
}

bool ConfigUtilityClient::ShowRewardAd() {
    return adCreatingFinished_ && AskAndBlock([sdk = sdk_] { return sdk->ShowRewardVideo(); });
}

void ConfigUtilityClient::CleanUp() {
    if (!sdk_) return;
    if (objects_.adview) objects_.adview->Destroy();
    // Drops the client's own references. Jobs already posted hold copies, so an ad object lives
    // until the last of them is done.
    objects_ = {};
    AskAndBlock([sdk = sdk_] {
        using enum AdSdk::Lifecycle;
        // Takes back the start-up stages in reverse order. The answer has no meaning; asking a
        // question is a way to wait, within the limit, for the SDK's thread to get this done.
        for (const auto stage : {Pause, Stop, Destroy}) sdk->Notify(stage);
        return true;
    });
}

bool ConfigUtilityClient::HasInterstitial() const {
    if (sdk_ && !objects_.interad) LogInfo("initial error");
    return objects_.interad != nullptr;
}

bool ConfigUtilityClient::AskAndBlock(std::function<bool()> ask) {
    return SdkQuestion(*sdk_, std::move(ask)).Answer(kBlockingPatience);
}

// The callback, if there is one, is called once on each path that reaches the end: at once with
// false when there is no interstitial, otherwise after an answer or 3 seconds of real time.
Routine ConfigUtilityClient::AskAboutInterstitial(std::function<bool()> ask, Answer callback) {
    bool answer = false;
    if (HasInterstitial()) {
        SdkQuestion question(*sdk_, std::move(ask));
        const double deadline = engine().Time().realNow + kPollingSeconds;
        while (!question.IsAnswered() && engine().Time().realNow < deadline) AWAIT(Wait::NextFrame());
        answer = question.Answer();
    }
    if (callback) callback(answer);
}

}  // namespace lexmoor
