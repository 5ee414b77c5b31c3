/*
 * Runs the loading screen: it fetches the configuration, moves the bar and lets the held main
 * scene in. OnStart sets several routines going side by side. LoadConfiguration waits for the
 * server's answer, then releases the scene or, while an opening ad is still loading, sets
 * sceneReady_ and leaves the release to the ad's callbacks. These paths meet in Release, where
 * released_ lets only the first caller through.
 */
#include "data/GameConfig.h"

#include <limits>

#include "data/GameData.h"
#include "data/Strategy.h"
#include "data/formats/ConfigFormat.h"
#include "engine/ui/Image.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "services/ADClient.h"
#include "services/FlurryManager.h"
#include "services/HttpPost.h"
#include "services/ShareEvent.h"

namespace lexmoor {
namespace {

constexpr const char* kCacheFile = "lm_config_online.json";
constexpr const char* kPackagedDocument = "Data/lm_config";
constexpr const char* kServerDocument = "/WordServer/trellssearch.json";

/// The bar creeps this far by itself, and fills when the main scene is released.
constexpr int kWaitingPercent = 60;
constexpr float kSecondsPerPercent = 0.02f;
constexpr float kCaughtUpPauseSeconds = 0.2f;
constexpr float kProbeSeconds = 30;
constexpr float kOpenAdWaitSeconds = 5;

std::string ServerDocumentUrl() {
    std::string host = platform().settings.configHost;
    // The document path starts with a slash, so one at the host's end would be doubled.
    if (host.ends_with('/')) host.pop_back();
    return host.empty() ? "" : host + kServerDocument;
}

ConfigClass StoredConfig() {
    if (const auto cached = ParseConfig(platform().dataFolder->Read(kCacheFile).value_or(""))) {
        LogInfo("『Json』Use Cache Or Online");
        return *cached;
    }
    LogInfo("『Json』Use Default");
    const auto packaged = ParseConfig(platform().resources->ReadText(kPackagedDocument).value_or(""));
    if (!packaged) LogError("The packaged configuration {0} is missing or malformed", kPackagedDocument);
    // With neither document usable, the game runs on the defaults of ConfigClass, where every
    // price and reward is 0.
    return packaged.value_or(ConfigClass());
}

/// Only an answer that is a configuration reaches the cache: a Wi-Fi login page also comes with "200 OK".
void TakeConfig(bool downloaded, const HttpResponse& response) {
    const std::optional<ConfigClass> fresh = downloaded ? ParseConfig(response.body) : std::nullopt;
    // Stores the raw answer, which StoredConfig parses again when a later download fails.
    if (fresh) platform().dataFolder->Write(kCacheFile, response.body);
    if (downloaded && !fresh) LogWarning("The server's answer is not a configuration");
    GameConfig::config = fresh ? *fresh : StoredConfig();
    // Set after config, so code that sees Ready finds the values in place.
    GameConfig::Ready = true;
}

/// In any version of the protocol: "HTTP/1.1 200 OK", "HTTP/2 200".
bool IsOk(std::string_view statusLine) {
    const std::vector<std::string> parts = Split(statusLine, ' ');
    // "HTTP/2 200" has just two parts, so the reason phrase cannot be required.
    return parts.size() >= 2 && parts[1] == "200";
}

void TakeCountry(bool answered, const HttpResponse& response) {
    // A failure leaves the key unset, so TryDownloadCountryCode asks again at the next start.
    if (!answered || !IsOk(response.statusLine)) return;
    if (const auto country = ParseCountryCode(response.body)) prefs().SetString(GameData::CountryCodeKey, *country);
}

}  // namespace

void GameConfig::OnWake() {
    BecomeInstance();
    IsShowTestBtn = platform().settings.developer;
    GameData::LoadMode();
    TryDownloadCountryCode();
}

void GameConfig::OnStart() {
    if (!prefs().HasKey(IsFirstIn)) RecordFirstInstall();
    // Loads in the background, but stays held until Release allows its activation.
    engine().LoadScene(GameData::Theme() == 0 ? "main_0" : "main_1", Engine::Activation::Held);
    FlurryManager::CheckSecondaryService();
    StartRoutine(FillBar());
    TryFetchConfigFileOnline();
    ProbeConnectivity();
    if (GameData::HaveShowInterstitial() && ADClient::CanLoadOpenAd()) RequestOpenAd();
}

void GameConfig::RecordFirstInstall() {
    prefs().SetInt(IsFirstIn, 1);
    Strategy::FirstInstallInit();
    if (platform().afterFirstInstall) platform().afterFirstInstall();
    FlurryManager::ReportPageLoading();
    IsInstallPlay = true;
}

// The network

void GameConfig::TryDownloadCountryCode() {
    if (prefs().HasKey(GameData::CountryCodeKey)) return;
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    StartRoutine(HttpPost::DoServerRequest(platform().settings.geolocationUrl, TakeCountry, kNoLimit));
}

void GameConfig::ProbeConnectivity() {
    FlurryManager::NetworkConnect();
    const std::string& url = platform().settings.probeUrl;
    if (url.empty()) return;
    const auto report = [](bool reached, const HttpResponse&) { FlurryManager::NetworkUseable(reached); };
    StartRoutine(HttpPost::DoServerRequest(url, report, kProbeSeconds));
}

void GameConfig::TryFetchConfigFileOnline() { StartRoutine(LoadConfiguration()); }

bool GameConfig::isOnlineFileExist() { return platform().dataFolder->Exists(kCacheFile); }

// The way to the main scene

Routine GameConfig::LoadConfiguration() {
    AWAIT(HttpPost::DoHttpRequest(ServerDocumentUrl(), TakeConfig));
    // This second FillBar shares percent_ with the one from OnStart, so the bar catches up about
    // twice as fast: from 20, the 40 steps left take some 0.4 seconds instead of 0.8.
    if (percent_ < kWaitingPercent) {
        AWAIT(FillBar());
        AWAIT(Wait::Seconds(kCaughtUpPauseSeconds));
    }
    // The ad is still on its way: OnOpenAdLoaded or OpenAdMaxWait will release the scene.
    if (showOpenAd_ && !openAdLoaded_) {
        sceneReady_ = true;
    } else {
        // Here either no ad was requested or it has loaded, so the flag alone tells whether to
        // show one.
        AWAIT(Release(showOpenAd_));
    }
}

Routine GameConfig::FillBar() {
    while (percent_ < kWaitingPercent) {
        jinduBar->SetFillAmount(++percent_ / 100.f);
        AWAIT(Wait::Seconds(kSecondsPerPercent));
    }
}

Routine GameConfig::Release(bool withAd) {
    // The flag is read and set in one step before the first wait, so a second caller leaves even
    // while the first is suspended.
    if (std::exchange(released_, true)) co_return;
    ShareEvent::OnOpenAdLoaded.Remove(this);
    // The full bar is drawn once before the main scene takes its place.
    jinduBar->SetFillAmount(1);
    AWAIT(Wait::NextFrame());
    engine().AllowSceneActivation();
    AWAIT(Wait::EndOfFrame());
    if (withAd) ADClient::ShowOpenAd();
}

void GameConfig::RequestOpenAd() {
    showOpenAd_ = true;
    ShareEvent::OnOpenAdLoaded.Add(this, &GameConfig::OnOpenAdLoaded);
    CallLater("OpenAdMaxWait", kOpenAdWaitSeconds, &GameConfig::OpenAdMaxWait);
    // Comes after the listener and the timeout are in place, so that an ad that loads at once is
    // not missed.
    ADClient::LoadOpenAd();
}

void GameConfig::OnOpenAdLoaded() {
    openAdLoaded_ = true;
    // If the configuration is still loading, only the flag is kept, and LoadConfiguration later
    // releases the scene with the ad.
    if (sceneReady_) StartRoutine(Release(true));
}

void GameConfig::OpenAdMaxWait() {
    // An ad already on screen is left alone when the wait runs out.
    if (!ADClient::isShowingAd) StartRoutine(Release(false));
}

// The update dialog

std::array<Text, 3> GameConfig::GetUpdateStr() {
    const PopupBean& popup = config.Update.Popup;
    return {ToUpper(popup.Title.getValue()), popup.Content.getValue(), popup.Button.getValue()};
}

int GameConfig::GetRemindTimes() {
    const std::optional<int> times = RemindTimesOf(config.Update, platform().device.appVersion);
    // When the configuration gives no count for this app version, the stored tally goes back to
    // zero.
    if (!times) prefs().SetInt(VersionRemindCount, 0);
    return times.value_or(0);
}

}  // namespace lexmoor
