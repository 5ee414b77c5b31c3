/*
 * Turns game events into analytics reports, all of which pass through Send. The primary service
 * gets a map of strings and the secondary one an optional typed parameter, so the Report helpers
 * prepare both forms from one value. Shortly after the start, OnAppLaunch reports the player's
 * standing figures. AdjustReport does more than report: it uses up the counts of ads and levels
 * gathered since the last milestone.
 */
#include "services/FlurryManager.h"

#include "data/GameData.h"
#include "data/LanguageService.h"
#include "platform/Analytics.h"
#include "services/ADClient.h"
#include "services/GUIStatisticalData.h"
#include "services/Milestones.h"

namespace lexmoor {
namespace {

using Parameter = Analytics::Parameter;

constexpr float kLaunchReportDelay = 1;
/// The services keep only so many values of a parameter, so level numbers are spread over several.
constexpr int kLevelsPerGroup = 95;
constexpr int kLastLevelWithoutDaily = 14;

// Without analytics the event is dropped. Events sent before the secondary service is ready reach
// the primary one only; they are not queued.
void Send(const std::string& event, const std::map<std::string, std::string>& primary,
          const std::optional<Parameter>& secondary) {
    Analytics* analytics = platform().analytics;
    if (!analytics) return;
    analytics->LogPrimary(event, primary);
    if (FlurryManager::FirebaseInited) analytics->LogSecondary(event, secondary);
}

void Report(const std::string& event) { Send(event, {}, std::nullopt); }

/// The two services know the one parameter by different names. Only the secondary one takes a number as such.
template <class Value>
void Report(const std::string& event, const std::string& primaryKey, const std::string& secondaryKey, Value value) {
    // For example, "Levels" with the value 7 goes out as level = "7" to the primary service and as
    // times = 7, still a number, to the secondary one.
    Send(event, {{primaryKey, Format("{0}", value)}}, Parameter{secondaryKey, value});
}

void ReportUnder(const std::string& event, const std::string& key, auto value) { Report(event, key, key, value); }

void ReportState(const std::string& event, std::string state) { Report(event, "state", "type", state); }

// Integer division: orders 0 to 94 fall into group0, 95 starts group1, and 200 is in group2. The
// group is used as the parameter's key, with the order as its value.
std::string LevelGroup() { return Format("group{0}", GameData::LastPlayingLevelOrder() / kLevelsPerGroup); }

// The language is part of the event's name, so each language has an event of its own. The order is
// sent as text, to the secondary service too.
void ReportPassed(const std::string& prefix) {
    ReportUnder(prefix + LanguageService::GetLanguageName(), LevelGroup(),
                std::to_string(GameData::LastPlayingLevelOrder()));
}

// The key is stored before the token is looked up, so a level is used up even when it has no
// token. The milestone is an index into the comma-separated tokens, and an empty entry means that
// nothing is tracked for it.
void AttributeOnce(int level, size_t milestone) {
    const std::string key = Format("ADjust_Level_Complete_{0}", level);
    if (prefs().HasKey(key)) return;
    prefs().SetInt(key, 1);
    const std::vector<std::string> tokens = Split(platform().settings.attributionTokens, ',');
    if (platform().analytics && milestone < tokens.size() && !tokens[milestone].empty()) {
        platform().analytics->TrackAttribution(tokens[milestone]);
    }
    LogInfo(key);
}

}  // namespace

void FlurryManager::CheckSecondaryService() {
    if (!platform().analytics) return;
    // The callback may run on another thread. It touches no game state but the atomic flag, which
    // Send reads.
    platform().analytics->CheckSecondary([](const std::optional<std::string>& problem) {
        if (problem) return LogError("The secondary analytics service is not available: {0}", *problem);
        FirebaseInited = true;
    });
}

// Reads the device's network flag; no request is sent to find out.
bool FlurryManager::IsInternetAvailable() { return platform().device.hasNetwork; }

void FlurryManager::OnStart() { CallLater("OnAppLaunch", kLaunchReportDelay, &FlurryManager::OnAppLaunch); }

void FlurryManager::OnAppLaunch() {
    ReportHintTimes();
    ReportLevels();
    ReportDays();
    ReportCoins();
}

void FlurryManager::ReportHintTimes() { ReportUnder("HintTimes", "times", GameData::HintTimes()); }

void FlurryManager::ReportLevels() { Report("Levels", "level", "times", GameData::UnlockLevel()); }

void FlurryManager::ReportDays() {
    Report("Days", "days", "times", std::to_string(GUIStatisticalData::InstalledDays()));
}

void FlurryManager::ReportCoins() { Report("Coins", "coin", "times", Format("{0}", GameData::CoinBalance())); }

void FlurryManager::NetworkConnect() { ReportState("NetworkConnect", IsInternetAvailable() ? "on" : "off"); }

void FlurryManager::NetworkUseable(bool useable) { ReportState("NetworkUseable", useable ? "on" : "off"); }

void FlurryManager::ReportPageLoading() { Report("PageLoading"); }

void FlurryManager::ReportPageHome() { Report("PageHome"); }

void FlurryManager::ReportPageGame() { Report("PageGame"); }

void FlurryManager::ReportHintUse() { Report("HintUse"); }

void FlurryManager::AdjustReport() {
    // With ads off the counts below are neither judged nor reset.
    if (ADClient::DontShowADEveryAgain()) return;
    const int level = GameData::LastPlayingLevelOrder();
    const auto verdict = JudgeMilestone(level, GameData::CompleteAdDisplayCount(), GameData::CompleteLevelCount());
    if (!verdict) return;

    // Reset for a milestone with or without doubt, so the next one is judged only on what follows.
    // Both counts must have been read by now, as they are in the call above.
    GameData::SetCompleteLevelCount(0);
    GameData::SetCompleteAdDisplayCount(0);
    const std::string key = Format("levelcomplete{0}", level);
    // An empty doubt confirms the milestone and lets it be attributed. Otherwise the doubt itself
    // is reported, and the attribution key stays unwritten.
    if (verdict->doubt.empty()) {
        ReportUnder("AdjustStatus", key, "yes");
        AttributeOnce(level, verdict->index);
    } else {
        ReportUnder("AdjustStatus", key, "no");
        ReportUnder("MaybeCheat", key, std::string(verdict->doubt));
    }
}

void FlurryManager::ReportLevelPassed() { ReportPassed("LevelPassed_"); }

void FlurryManager::ReportConnectLevelPassed() {
    if (GameData::IsConnect()) ReportPassed("ConnectPassed_");
}

void FlurryManager::DailyModeReport(bool daily) {
    // Nothing is reported up to level 14; from 15 on the choice between the modes is.
    if (GameData::UnlockLevelMode(Mode::Normal) <= kLastLevelWithoutDaily) return;
    ReportUnder("TapWhich", "type", daily ? "daily" : "normal");
}

void FlurryManager::DailyChallengePlayReport() {
    if (GameData::IsDaily()) Report("DailyChallengePlay");
}

void FlurryManager::DailyChallengeDoneReport() {
    if (GameData::IsDaily()) Report("DailyChallengeDone");
}

void FlurryManager::FullAdsIsReady(bool ready) { ReportState("FullAdsIsReady", ready ? "yes" : "no"); }

void FlurryManager::FullAdsIsReadyAfterFirstShow(bool ready) {
    // ADClient sets FirstShowed when the bridge confirms an interstitial, so attempts before that
    // are left out here.
    if (FirstShowed) ReportState("FullAdsIsReadyAfterFirstShow", ready ? "yes" : "no");
}

void FlurryManager::FullAdsShow() { Report("FullAdsShow"); }

void FlurryManager::FullAdsByLevel() { ReportUnder("FullAdsByLevel", LevelGroup(), GameData::LastPlayingLevelOrder()); }

void FlurryManager::VideoAdsShow() { Report("VideoAdsShow"); }

void FlurryManager::VideoAdsByLevel() {
    ReportUnder("VideoAdsByLevel", LevelGroup(), GameData::LastPlayingLevelOrder());
}

void FlurryManager::VideoSrcReport(int source) {
    // The order must match ADClient's VideoSourceOf. A number outside the table is still reported,
    // with an empty source.
    constexpr const char* kSources[] = {"dailyreward", "levelpassed", "videoicon", "dialog"};
    Report("VideoSrc", "src", "type", source >= 0 && source < std::ssize(kSources) ? kSources[source] : "");
}

}  // namespace lexmoor
