/*
 * Decides when banners, interstitials and rewarded videos may appear, and turns the ad bridge's
 * events into events for the game. Init creates the bridge; once that reports ready, OnBridgeReady
 * loads the ads and subscribes the handlers, and OnUpdate keeps delivering the bridge's events to
 * them. Results reach the event hub through delayed calls. The ads-off switch, the count of levels
 * and the time of the last interstitial live in the preferences, while the mark that an ad caused
 * a pause is shared with ApplicationController.
 */
#include "services/ADClient.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Strategy.h"
#include "services/FlurryManager.h"
#include "services/ads/AppOpenAdClient.h"
#include "services/ads/ConfigUtilityClient.h"
#include "services/ads/InterstitialPacing.h"
#include "shell/ApplicationController.h"
#include "shell/GUIEventHandler.h"
#include "shell/uikit/GUIPlayerPrefs.h"

namespace lexmoor {
namespace {

constexpr const char* kAdsOffKey = "DontShowADEveryAgain";
constexpr const char* kIntervalCountKey = "Interstital_AD_Interval_Count";
constexpr const char* kLastInterstitialKey = "last_Show_Interstital_Time_Key";

constexpr int kPlacement = 0;
constexpr float kRepositionDelay = 0.25f;
constexpr float kInterstitialFinishDelay = 1;
constexpr float kRewardDelay = 0.5f;
constexpr float kInterruptionDelay = 0.2f;

// Built anew for each judgement, so a configuration that arrives late counts from the next one on.
// A player with no stored test group is passed on as -1.
InterstitialPacing CurrentPacing() {
    const FullAdsConfig& configured = GameConfig::config.full_ads;
    return InterstitialPacing{configured.after_level, configured.every_level, configured.time_restrict}.ForTestGroup(
        prefs().GetInt(segment::kIndiaInterstitalUser, -1));
}

// Empty until an interstitial has been shown, which lets the pacing tell "never" from "just now".
std::optional<double> SecondsSinceLastInterstitial() {
    if (!prefs().HasKey(kLastInterstitialKey)) return std::nullopt;
    const LocalTime now = platform().clock->Now();
    return std::chrono::duration<double>(now - GUIPlayerPrefs::GetDate(kLastInterstitialKey, now)).count();
}

// Interstitials and rewarded videos both count here. FlurryManager::AdjustReport reads the total
// and sets it back to zero.
void CountAdDisplay() { GameData::SetCompleteAdDisplayCount(GameData::CompleteAdDisplayCount() + 1); }

// The numbers index the table in FlurryManager::VideoSrcReport: Icon gives 2, which is reported as
// "videoicon". Dialog leaves the switch and gets 3.
int VideoSourceOf(RewardType requester) {
    switch (requester) {
        case RewardType::Daily: return 0;
        case RewardType::LevelComplete: return 1;
        case RewardType::Icon: return 2;
        case RewardType::Dialog: break;
    }
    return 3;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares the bridge's type,
// and unique_ptr needs the complete type to delete it.
ADClient::ADClient() = default;
ADClient::~ADClient() = default;

bool ADClient::DontShowADEveryAgain() { return prefs().GetInt(kAdsOffKey) == 1; }

void ADClient::Init() {
    configclient_ = std::make_unique<ConfigUtilityClient>(platform().adSdk);
    // Unlocking a level can make the banner due, so the check is repeated at each change.
    GameData::onUnlockLevelChange.Add(this, &ADClient::TryShowBannerAd);
    configclient_->initialize(this, [this] { OnBridgeReady(); });
}

void ADClient::OnBridgeReady() {
    TryShowBannerAd();
    // With ads off, no interstitial is loaded or listened to. The rewarded video below is set up
    // either way.
    if (!DontShowADEveryAgain()) {
        configclient_->LoadInterstitial();
        configclient_->interadListener.OnDismiss.Add(this, &ADClient::HandleOnInterstitialAdClosed);
        configclient_->interadListener.OnShow.Add(this, CountAdDisplay);
    }
    configclient_->LoadRewardVideo();
    RewardVideoAdListener& video = configclient_->rewardListener;
    video.OnShow.Add(this, &ADClient::HandleRewardBasedVideoOpening);
    video.OnSuccess.Add(this, [] { onRewardVideoLoadedAction(); });
    video.OnDismiss.Add(this, &ADClient::HandleRewardBasedVideoClosed);
    // Only remembered here; HandleRewardBasedVideoClosed acts on it. The reward must therefore be
    // delivered before the dismissal, or the video counts as interrupted.
    video.OnFinishWithReward.Add(this, [this] { didWatchRewardVideo_ = true; });
}

void ADClient::OnUpdate() { configclient_->DeliverEvents(); }

void ADClient::OnDestroy() {
    SingletonMono::OnDestroy();
    if (configclient_) configclient_->CleanUp();
}

// The banner

bool ADClient::ShouldShowBannerAD() {
    // Comes before the stored answer, so switching ads off also overrules a banner that was
    // granted earlier.
    if (DontShowADEveryAgain()) return false;
    // A stored answer outlasts changes to the threshold. Without one, the level must be above
    // after_level: with 5 configured, level 5 is refused and level 6 is granted.
    if (prefs().HasKey(GameData::ShowBannerAd_Key)) return true;
    // The answer is kept for good, so it must not come from a configuration that is still blank.
    if (!GameConfig::Ready || GameData::UnlockLevel() <= GameConfig::config.banner_ads.after_level) return false;
    prefs().SetInt(GameData::ShowBannerAd_Key, 1);
    return true;
}

float ADClient::UIBannerAdHeight() const {
    // The bridge's height is scaled by canvas height over screen height: 150 on a screen 1920 high
    // with a canvas of 1280 gives 100. The design size stands in until the canvas has been
    // measured.
    const float canvasHeight = screenSize.y > 0 ? screenSize.y : Screen::kDesignSize.y;
    return canvasHeight * static_cast<float>(configclient_->getSuggestBannerAdHeight()) / engine().screen().size.y;
}

void ADClient::TryShowBannerAd() {
    // The flag is set only once the banner is due, because the left side is tested first. Earlier
    // calls thus leave later ones free to succeed.
    if (!ShouldShowBannerAD() || std::exchange(didShowBannerAd_, true)) return;
    if (GUIEventHandler* hub = GUIEventHandler::Instance()) hub->onBannerADAboutToShow();
    ShowBannerAD();
}

void ADClient::ShowBannerAD() {
    LogInfo("DontShowADEveryAgain:{0}", DontShowADEveryAgain() ? "True" : "False");
    if (!DontShowADEveryAgain()) configclient_->ShowBanner(kPlacement, BannerPosition::Bottom);
}

void ADClient::OnApplicationFocus(bool focused) {
    // Focus may arrive before Init has made the bridge, hence the null test.
    if (focused && configclient_ && !DontShowADEveryAgain()) StartRoutine(RepositionBanner());
}

Routine ADClient::RepositionBanner() {
    AWAIT(Wait::Seconds(kRepositionDelay));
    configclient_->ForceUpdateBannerPosition(BannerPosition::Bottom);
}

// Interstitials

int ADClient::InterstitalADIntervalCount() const { return prefs().GetInt(kIntervalCountKey); }

void ADClient::SetInterstitalADIntervalCount(int count) { prefs().SetInt(kIntervalCountKey, count); }

// This is more than a query: a second call for the same opportunity may find the count already
// back at 0. Ask once per opportunity.
bool ADClient::ShouldShowInterstitalAD() {
    using enum InterstitialPacing::Verdict;
    if (DontShowADEveryAgain()) return false;
    const auto verdict = CurrentPacing().Judge({.highestLevel = GameData::UnlockMaxLevel(),
                                                .levelsSinceLastChance = InterstitalADIntervalCount(),
                                                .isDaily = GameData::IsDaily(),
                                                .secondsSinceLastAd = SecondsSinceLastInterstitial()});
    if (verdict != NotDue) SetInterstitalADIntervalCount(0);
    return verdict == Show;
}

void ADClient::TryShowInterstitalAD() {
    if (!ShouldShowInterstitalAD()) return;
    // Set for the attempt, whether or not an ad is then shown.
    GameData::SetHaveShowInterstitial(true);
    StartRoutine(configclient_->IsInterstitialLoadedCo(kPlacement, [](bool ready) {
        FlurryManager::FullAdsIsReady(ready);
        FlurryManager::FullAdsIsReadyAfterFirstShow(ready);
    }));
    // Before the ad and not on the SDK's answer, which the game may only hear once it has been paused and resumed.
    ApplicationController::applicationPauseByAd = true;
    StartRoutine(configclient_->ShowInterstitialCo(kPlacement, [this](bool shown) { OnInterstitialAnswer(shown); }));
}

// A refusal takes back the pause mark set before the attempt; otherwise the next pause would pass
// for one caused by an ad. The time is stored only for an ad that was shown, so a failed attempt
// does not hold back the next one.
void ADClient::OnInterstitialAnswer(bool shown) {
    if (!shown) {
        ApplicationController::applicationPauseByAd = false;
        return;
    }
    FlurryManager::FirstShowed = true;
    GUIPlayerPrefs::SetDate(kLastInterstitialKey, platform().clock->Now());
    FlurryManager::FullAdsShow();
    FlurryManager::FullAdsByLevel();
}

void ADClient::HandleOnInterstitialAdClosed() {
    CallLater("DoOnInterstitialAdFinish", kInterstitialFinishDelay, &ADClient::DoOnInterstitialAdFinish);
}

void ADClient::DoOnInterstitialAdFinish() {
    if (GUIEventHandler* hub = GUIEventHandler::Instance()) hub->onInterstitialCompleted();
    onInterstitialAdFinish();
    onInterstitialAdFinish.Clear();
}

// Rewarded videos

bool ADClient::IsRewardADReady() { return configclient_->IsRewardLoaded(); }

// Without a loaded video, ShowRewardAd is not reached, and the pause mark and the current video's
// requester stay as they are.
bool ADClient::TryShowRewardVideo() { return IsRewardADReady() && ShowRewardAd(); }

bool ADClient::TryShowRewardVideoFor(RewardType requester) {
    // Must precede the attempt, because ShowRewardAd copies it into videoRequester_. It stays
    // written even if no video starts.
    rewardType = requester;
    if (!TryShowRewardVideo()) return false;
    FlurryManager::VideoSrcReport(VideoSourceOf(requester));
    return true;
}

bool ADClient::ShowRewardAd() {
    // What is still to be heard of the last video must be settled with that video's requester.
    configclient_->DeliverEvents();

    // The old value is kept so that a failure restores it. If an interstitial had already set the
    // mark, clearing it here would lose that.
    const bool wasPausedByAd = std::exchange(ApplicationController::applicationPauseByAd, true);
    if (!configclient_->ShowRewardAd()) {
        ApplicationController::applicationPauseByAd = wasPausedByAd;
        return false;
    }
    didWatchRewardVideo_ = false;
    // A copy, since another offer can overwrite rewardType before this video ends.
    videoRequester_ = rewardType;
    onRewardVideoPlay();
    FlurryManager::VideoAdsShow();
    FlurryManager::VideoAdsByLevel();
    return true;
}

void ADClient::HandleRewardBasedVideoOpening() {
    CountAdDisplay();
    onRewardVideoOpening();
}

void ADClient::HandleRewardBasedVideoClosed() {
    onRewardVideoFinish();
    // Reading the flag also clears it, so one reward cannot be reported for two videos.
    if (std::exchange(didWatchRewardVideo_, false)) {
        ReportVideoLater("RewardVideoCompleted", kRewardDelay, &GUIEventHandler::onRewardVideoCompleted);
    } else {
        ReportVideoLater("RewardVideoInterrupted", kInterruptionDelay, &GUIEventHandler::onRewardVideoInterrupted);
    }
}

void ADClient::ReportVideoLater(std::string_view name, float delay, Event<> GUIEventHandler::*report) {
    // The requester is copied now, but the hub is looked up when the delay is over, as it may be
    // gone by then.
    CallLater(name, delay, [report, requester = videoRequester_] {
        // Another offer may have put its name down in the meantime.
        rewardType = requester;
        if (GUIEventHandler* hub = GUIEventHandler::Instance()) (hub->*report)();
    });
}

// The app-open ad

bool ADClient::CanLoadOpenAd() { return platform().appOpenAds && !DontShowADEveryAgain(); }

// Neither this nor ShowOpenAd tests the ads-off switch itself; CanLoadOpenAd answers that
// beforehand.
void ADClient::LoadOpenAd() { AppOpenAdClient::Instance()->Load(); }

void ADClient::ShowOpenAd() { AppOpenAdClient::Instance()->Show(); }

}  // namespace lexmoor
