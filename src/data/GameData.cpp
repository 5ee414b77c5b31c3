/*
 * Keeps the player's progress, balances, daily record and half-played level in the preferences,
 * and reads them again at each call. Values that belong to a language or a mode are stored under
 * names from the key functions, so changing either points the same getter at another record and
 * copies nothing. Points from combos gather in a tally for the level and move to the total when
 * `UpdateBrilliancePointAfterPlayingANewLevel` runs. Starting coins, prices and the points per
 * combo come from `GameConfig::config`.
 */
#include "data/GameData.h"

#include "data/ChapterData.h"
#include "data/GameConfig.h"
#include "data/Strategy.h"
#include "data/formats/ConfigFormat.h"
#include "shell/uikit/GUIPlayerPrefs.h"

namespace lexmoor {
namespace {

// These names carry no language or mode, so one value is shared by them all. Renaming one would
// leave the saved value behind.
constexpr const char* kUnlockMaxLevelKey = "Unlock_Max_Level";
// Holds true while the player has never played, the opposite of what the string suggests. A
// missing key also reads as true.
constexpr const char* kNeverPlayedKey = "play_before";
constexpr const char* kCompleteLevelCountKey = "Complete_Level_Count";
constexpr const char* kAdDisplayCountKey = "Complete_AdDisplay_Count";
constexpr const char* kHintTimesKey = "player_Hint_time";
constexpr const char* kInterstitialShownKey = "HaveShowInterstitial";
constexpr const char* kDailyLevelIndexKey = "DailyLevelIndexKey";

}  // namespace

void GameData::SetCurrentMode(Mode mode) {
    // `std::exchange` installs the new mode and hands back the old one, so an unchanged mode ends
    // here with nothing written or raised. By the time listeners run, every key that follows the
    // mode already names the new one.
    if (std::exchange(mode_, mode) == mode) return;
    prefs().SetInt(ModeSaveKey(), static_cast<int>(mode));
    OnModeChange();
}

// Progress

void GameData::SetUnlockLevel(int order) {
    // Writes whatever order it is given, even a lower one. The check against moving back is in
    // `SetLastPlayingLevelOrder`.
    prefs().SetInt(currentUnlockLevelKey(), order);
    onUnlockLevelChange();
}

void GameData::SetLastPlayingLevelOrder(int order) {
    const std::vector<ChapterRef>& chapters = ChapterData::Table();
    // Orders count from 1 up to the last level of the last chapter. The empty test must come
    // before `back()`, which is undefined on an empty vector. If the last level is 500, a request
    // for 501 leaves the stored order at 500.
    if (order < 1 || chapters.empty() || order > chapters.back()->lastLevelAtChapter) return;
    prefs().SetInt(lastPlayingLevelOrderKey(), order);
    // Both marks only rise here. With level 12 unlocked, going back to 5 stores 5 and leaves 12
    // alone, while moving on to 13 raises the mark to 13.
    if (UnlockMaxLevel() < order) prefs().SetInt(kUnlockMaxLevelKey, order);
    if (UnlockLevel() < order) SetUnlockLevel(order);
}

int GameData::LastPlayingLevelOrderNormal() {
    // Names the mode outright, so the answer does not depend on the mode that is current.
    return prefs().GetInt(lastPlayingLevelOrderKey(Strategy::MainModeIsHide() ? Mode::Hide : Mode::Normal));
}

void GameData::SetHaveShowInterstitial(bool shown) {
    // The getter only asks whether the key exists, so "not shown" has to delete the key. A stored
    // 0 would still count as shown.
    if (shown) return prefs().SetInt(kInterstitialShownKey, 1);
    prefs().DeleteKey(kInterstitialShownKey);
}

// The default of 1 leaves the first level open in a mode that was never played.
int GameData::UnlockLevelMode(Mode mode) { return prefs().GetInt(UnlockLevelKey(mode), 1); }
int GameData::UnlockMaxLevel() { return prefs().GetInt(kUnlockMaxLevelKey); }
int GameData::LastPlayingLevelOrder() { return prefs().GetInt(lastPlayingLevelOrderKey(), 1); }
bool GameData::NeverPlayBefore() { return GUIPlayerPrefs::GetBool(kNeverPlayedKey, true); }
void GameData::SetNeverPlayBefore(bool never) { GUIPlayerPrefs::SetBool(kNeverPlayedKey, never); }
int GameData::CompleteLevelCount() { return prefs().GetInt(kCompleteLevelCountKey); }
void GameData::SetCompleteLevelCount(int count) { prefs().SetInt(kCompleteLevelCountKey, count); }
int GameData::CompleteAdDisplayCount() { return prefs().GetInt(kAdDisplayCountKey); }
void GameData::SetCompleteAdDisplayCount(int count) { prefs().SetInt(kAdDisplayCountKey, count); }
int GameData::HintTimes() { return prefs().GetInt(kHintTimesKey); }
void GameData::OnHintSuccess() { prefs().SetInt(kHintTimesKey, HintTimes() + 1); }
bool GameData::isRated() { return GUIPlayerPrefs::GetBool(rateFlagKey, false); }
void GameData::RateCompleted() { GUIPlayerPrefs::SetBool(rateFlagKey, true); }
std::string GameData::CountryCode() {
    // What an older version stored unchecked goes no further.
    const std::string code = prefs().GetString(CountryCodeKey, "");
    return IsCountryCode(code) ? code : "unknown";
}
int GameData::Theme() { return prefs().GetInt(ThemeKey); }
void GameData::SetTheme(int theme) { prefs().SetInt(ThemeKey, theme); }
bool GameData::HaveShowInterstitial() { return prefs().HasKey(kInterstitialShownKey); }

// Coins, brilliance and items

float GameData::CoinBalance() {
    if (!prefs().HasKey(playerCointKey)) {
        // A read during the download must not fix the starting coins at 0.
        if (GameConfig::Ready) prefs().SetFloat(playerCointKey, GameConfig::config.init_coins);
        // Until the configuration is ready nothing is stored, so a later read asks the
        // configuration again.
        return GameConfig::config.init_coins;
    }
    // Someone who sets a balance by hand writes a whole number.
    return prefs().GetFloat(playerCointKey, prefs().GetInt(playerCointKey));
}

void GameData::GetCoin(float amount) {
    // Goes through `CoinBalance()` and not the raw key, so that a new player's starting coins are
    // counted. With the configuration ready, `init_coins` at 200 and a first reward of 25, it
    // stores 225. `SpendCoin` arrives here with a negative amount.
    prefs().SetFloat(playerCointKey, CoinBalance() + amount);
    onCoinBalanceChange();
}

void GameData::UpdateBrilliancePoint(int increment) {
    prefs().SetInt(brilliancePointKey, BrilliancePoint() + increment);
    onBrilliancePointChange();
}

void GameData::SetPlayingGameCombos(int combos) {
    prefs().SetInt(playingGameCombotKey, combos);
    const std::vector<int>& points = GameConfig::config.brilliance_number;
    // A combo of 0 only resets the counter. The test also protects the index below, which would
    // wrap round for 0 or an empty list.
    if (combos <= 0 || points.empty()) return;
    // Combo 1 earns the first entry, and combos beyond the list keep earning the last. With points
    // 1, 2, 4, a combo of 2 adds 2 and a combo of 7 adds 4.
    SetPlayingGameBrilliancePoint(PlayingGameBrilliancePoint() + points[std::min<size_t>(combos, points.size()) - 1]);
}

void GameData::UpdateBrilliancePointAfterPlayingANewLevel() {
    // The tally must reach the total before it is cleared two lines down, or the level's points
    // would be lost.
    UpdateBrilliancePoint(PlayingGameBrilliancePoint());
    SetPlayingGameCombos(0);
    SetPlayingGameBrilliancePoint(0);
}

void GameData::SetFreeHint(int count) {
    prefs().SetInt(FreeHintKey, count);
    OnFreeHintChange();
}

void GameData::SetFreeFan(int count) {
    prefs().SetInt(FreeFanKey, count);
    OnFreeFanChange();
}

float GameData::priceForHint() { return GameConfig::config.hint_coins; }
float GameData::priceForFan() { return GameConfig::config.fan_coins; }
int GameData::BrilliancePoint() { return prefs().GetInt(brilliancePointKey); }
int GameData::PlayingGameCombos() { return prefs().GetInt(playingGameCombotKey); }
int GameData::PlayingGameBrilliancePoint() { return prefs().GetInt(playingGameBrilliancePointKey); }
void GameData::SetPlayingGameBrilliancePoint(int points) { prefs().SetInt(playingGameBrilliancePointKey, points); }
int GameData::FreeHint() { return prefs().GetInt(FreeHintKey); }
int GameData::FreeFan() { return prefs().GetInt(FreeFanKey); }

// The daily challenge

std::chrono::year_month_day GameData::DailyChallengeDate() {
    using namespace std::chrono;
    // A saved month of 13, for example, makes a date that is not `ok()`, and January of year 1 is
    // returned in its place. The same date stands for a record that was never saved.
    const year_month_day date =
        year(prefs().GetInt(DailyChallengeYearKey, 1)) / prefs().GetInt(DailyChallengeMonthKey, 1) / 1;
    return date.ok() ? date : year(1) / January / 1;
}

// The day is dropped: 17 May is read back as 1 May.
void GameData::SetDailyChallengeDate(std::chrono::year_month_day date) {
    prefs().SetInt(DailyChallengeYearKey, static_cast<int>(date.year()));
    // `month` converts only to `unsigned`, hence the two casts.
    prefs().SetInt(DailyChallengeMonthKey, static_cast<int>(static_cast<unsigned>(date.month())));
}

// The daily keys are fixed names, so the record stays the same when the language or the mode
// changes.
int GameData::DailyStarCount() { return prefs().GetInt(DailyStarCountKey); }
void GameData::SetDailyStarCount(int count) { prefs().SetInt(DailyStarCountKey, count); }
int GameData::DailyLevelIndex() { return prefs().GetInt(kDailyLevelIndexKey); }
void GameData::SetDailyLevelIndex(int index) { prefs().SetInt(kDailyLevelIndexKey, index); }

// The level in play

Text GameData::MatchLevelWordString() { return prefs().GetText(matchLevelWordKey()); }
void GameData::SetMatchLevelWordString(TextView words) { prefs().SetText(matchLevelWordKey(), words); }
Text GameData::BonusDictionaryWordString() { return prefs().GetText(bonusDictionaryWordKey()); }
void GameData::SetBonusDictionaryWordString(TextView words) { prefs().SetText(bonusDictionaryWordKey(), words); }
Text GameData::MatchWordPointString() { return prefs().GetText(MatchWordPointKey()); }
void GameData::SetMatchWordPointString(TextView points) { prefs().SetText(MatchWordPointKey(), points); }
float GameData::ScrollTime() { return prefs().GetFloat(ScrollTimeSaveKey()); }
void GameData::SetScrollTime(float seconds) { prefs().SetFloat(ScrollTimeSaveKey(), seconds); }
bool GameData::IsRotate() { return GUIPlayerPrefs::GetBool(RotateSaveKey(), false); }
void GameData::SetIsRotate(bool rotated) { GUIPlayerPrefs::SetBool(RotateSaveKey(), rotated); }
void GameData::ResetDictionaryBonus() { prefs().DeleteKey(bonusDictionaryWordKey()); }

// The comma is the only separator and is not escaped, so a word that contains one would come back
// as two.
Text GameData::arrayToString(const std::vector<Text>& words) { return Join(words, u","); }
std::vector<Text> GameData::stringToList(TextView text) {
    // Empty text means that no words were saved, and it must give an empty list, not a list with
    // one empty word.
    return text.empty() ? std::vector<Text>() : Split(text, u',');
}

}  // namespace lexmoor
