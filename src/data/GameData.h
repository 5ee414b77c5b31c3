#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "data/Mode.h"
#include "data/Singletons.h"

namespace lexmoor {

class GUICountDown;

/// The player's progress. It reads and writes the preferences at the moment of use, under keys that follow the current
/// language and mode. All of it is static; the component in the scene only runs the half-price card.
class GameData : public SingleInstance<GameData> {
public:
    static constexpr const char* ThemeKey = "Theme_Key";
    static constexpr const char* playerCointKey = "player_own_coins";
    static constexpr const char* brilliancePointKey = "brilliance_point";
    static constexpr const char* playingGameCombotKey = "playing_Game_Combo_Key";
    static constexpr const char* playingGameBrilliancePointKey = "playing_Game_Brilliance_Point_Key";
    static constexpr const char* HalfPriceCountDownKey = "count_down_for_half_price";
    static constexpr const char* coundDownTimeKey = "cound_down_time";
    static constexpr const char* FreeHintKey = "FreeHintKey";
    static constexpr const char* FreeFanKey = "FreeFanKey";
    static constexpr const char* DailyChallengeYearKey = "DailyChallengeYearKey";
    static constexpr const char* DailyChallengeMonthKey = "DailyChallengeMonthKey";
    static constexpr const char* DailyStarCountKey = "DailyStarCountKey";
    static constexpr const char* DailyStarHistoryKey = "DailyStarHistoryKey";
    static constexpr const char* DailyRewordKey = "DailyRewordKey";
    static constexpr const char* rateFlagKey = "did_rate_flag";
    static constexpr const char* ShowBannerAd_Key = "ShowBannerAd_Lexmoor";
    static constexpr const char* CountryCodeKey = "countryCode";

    // Each is raised after the new value is stored.
    static inline Event<> OnModeChange;
    static inline Event<> OnChapterBtnClick;
    static inline Event<> OnFreeHintChange;
    static inline Event<> OnFreeFanChange;
    static inline Event<> onUnlockLevelChange;
    static inline Event<> onCoinBalanceChange;
    static inline Event<> onBrilliancePointChange;
    static inline Event<> onHintCostMultiplyChange;
    /// Once a second while the half-price card runs: the minutes within the hour and the seconds that are left.
    static inline Event<int64_t, int64_t> onCountDownUpdateAction;

    // The mode

    static Mode CurrentMode() { return mode_; }
    /// Does nothing when it is the current one.
    static void SetCurrentMode(Mode mode);
    /// Takes the mode that was saved for the current language, without raising `OnModeChange`.
    static void LoadMode();
    static bool IsDaily() { return mode_ == Mode::Daily; }
    static bool IsNormal() { return mode_ == Mode::Normal; }
    static bool IsBible() { return mode_ == Mode::Bible; }
    static bool IsTwist() { return mode_ == Mode::Twist; }
    static bool IsConnect() { return mode_ == Mode::Connect; }
    static bool IsCross() { return mode_ == Mode::Cross; }
    static bool IsScroll() { return mode_ == Mode::Scroll; }
    static bool IsHide() { return mode_ == Mode::Hide; }
    static bool IsPuzzle() { return mode_ == Mode::Puzzle; }
    static bool IsLink() { return mode_ == Mode::Link; }
    /// At the end of a level: it was a Scroll level, and its time ran out.
    static bool IsScrollFail();

    // Progress

    static int UnlockLevel() { return UnlockLevelMode(mode_); }
    static void SetUnlockLevel(int order);
    static int UnlockLevelMode(Mode mode);
    /// The highest level reached in any mode and language.
    static int UnlockMaxLevel();
    static int LastPlayingLevelOrder();
    /// Ignores a level that the chapters do not hold. Unlocks one that was locked.
    static void SetLastPlayingLevelOrder(int order);
    /// The level in play in the mode of the home screen's Play button; 0 before there is one.
    static int LastPlayingLevelOrderNormal();
    /// The name of a key that exists once the last level of the current language and mode is done.
    static std::string IsAllLevelComplete();
    static bool NeverPlayBefore();
    static void SetNeverPlayBefore(bool never);
    static int CompleteLevelCount();
    static void SetCompleteLevelCount(int count);
    static int CompleteAdDisplayCount();
    static void SetCompleteAdDisplayCount(int count);
    static int HintTimes();
    static void OnHintSuccess();
    static bool isRated();
    static void RateCompleted();
    static std::string CountryCode();
    static int Theme();
    static void SetTheme(int theme);
    static bool HaveShowInterstitial();
    static void SetHaveShowInterstitial(bool shown);
    /// The screen on show, such as "HomeView".
    static const std::string& CurrentView() { return currentView_; }
    static void SetCurrentView(std::string view) { currentView_ = std::move(view); }
    static void ChapterBtnClick() { OnChapterBtnClick(); }

    // Coins, brilliance and items

    /// The first read gives a new player the starting coins.
    static float CoinBalance();
    static void GetCoin(float amount);
    /// The caller decides whether the player can pay: the balance can go below 0.
    static void SpendCoin(float cost) { GetCoin(-cost); }
    /// Before `HintCostMultiply`.
    static float priceForHint();
    static float priceForFan();
    static int BrilliancePoint();
    static void UpdateBrilliancePoint(int increment);
    static int PlayingGameCombos();
    /// A combo above 0 also earns the level its points.
    static void SetPlayingGameCombos(int combos);
    static int PlayingGameBrilliancePoint();
    static void SetPlayingGameBrilliancePoint(int points);
    /// Moves the level's points to the total and ends the combo.
    static void UpdateBrilliancePointAfterPlayingANewLevel();
    static int FreeHint();
    static void SetFreeHint(int count);
    static int FreeFan();
    static void SetFreeFan(int count);
    /// 0.5 while the half-price card runs, else 1.
    static float HintCostMultiply() { return hintCostMultiply_; }
    /// Starts a half-price card, or adds its time to the one that runs. Needs the component.
    static void StartHalfPriceCountdown(int seconds);

    // The daily challenge

    /// The first day of the month that the record is for.
    static std::chrono::year_month_day DailyChallengeDate();
    static void SetDailyChallengeDate(std::chrono::year_month_day date);
    static int DailyStarCount();
    static void SetDailyStarCount(int count);
    static int DailyLevelIndex();
    static void SetDailyLevelIndex(int index);

    // The saved state of the level in play

    static Text MatchLevelWordString();
    static void SetMatchLevelWordString(TextView words);
    static Text BonusDictionaryWordString();
    static void SetBonusDictionaryWordString(TextView words);
    static Text MatchWordPointString();
    static void SetMatchWordPointString(TextView points);
    static float ScrollTime();
    static void SetScrollTime(float seconds);
    static bool IsRotate();
    static void SetIsRotate(bool rotated);
    /// Forgets the level in play, but not its bonus words. A failed Scroll level keeps its grid for the retry.
    static void ResetMatchedWord();
    /// Forgets a saved layout that no longer fits its level, and all that was found on it.
    static void ClearSaveKey();
    static void ResetDictionaryBonus();

    /// The saved form of a word list, and back.
    static Text arrayToString(const std::vector<Text>& words);
    static std::vector<Text> stringToList(TextView text);

    // Key names, for the current language and mode

    static std::string ModeSaveKey();
    static std::string currentUnlockLevelKey() { return UnlockLevelKey(mode_); }
    static std::string UnlockLevelKey(Mode mode);
    static std::string lastPlayingLevelOrderKey(Mode mode = CurrentMode());
    static std::string matchLevelWordKey();
    static std::string MatchWordPointKey();
    static std::string ContentWithColorSaveKey();
    static std::string HideTextCharacterSaveKey();
    static std::string bonusDictionaryWordKey();
    static std::string HintWordSaveKey();
    static std::string FanWordSaveKey();
    static std::string ScrollTimeSaveKey();
    static std::string SaveLayoutStr();
    static std::string SaveLayoutDate();
    static std::string LevelWordHash();
    static std::string RotateSaveKey();
    static std::string WordColorSaveKey();
    static std::string LinkOrderSaveKey();

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;

    GUICountDown& CardActiveCountDown();
    void RunCard(int seconds);
    void CheckCountDown();
    void CardExpiredAction();
    static void SetHintCostMultiply(float factor);

    Handle<GUICountDown> cardActiveCountDown_;

    static inline Mode mode_ = Mode::Normal;
    static inline std::string currentView_ = "Home";
    static inline float hintCostMultiply_ = 1;
    static inline const ResetEachRun reset_{mode_, currentView_, hintCostMultiply_};
};

}  // namespace lexmoor
