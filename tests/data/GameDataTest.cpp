/*
 * Checks the rules for saved progress: key names, modes, unlocked levels, coins, combos, the
 * half-price countdown, days and dates. Much of this state lives in the preferences under keys
 * that depend on language and mode. Tests that need a configuration or chapters call Start first,
 * and the others work without the managers. StartAgain stands for closing the game and opening it
 * later, which shows what survives.
 */
#include "data/DataTest.h"
#include "data/GameData.h"
#include "data/LanguageService.h"
#include "data/PlayerCoinManager.h"
#include "data/Strategy.h"
#include "matching/MatchedWordHandler.h"
#include "shell/uikit/GUIDateTime.h"
#include "shell/uikit/GUIPlayerPrefs.h"

namespace lexmoor {
namespace {

using namespace std::chrono_literals;
using GameDataTest = DataTest;

TEST_F(GameDataTest, KeysFollowTheLanguageAndTheMode) {
    using enum LanguageType;
    // Saved progress is found under these names, so a changed name loses it. English in the normal
    // mode has bare keys for the unlocked level and the layout, while German adds de_ and Twist
    // adds en_Twist_. The hint key carries the language even in the normal mode, and the mode's
    // own key has the language's number, 17 for Hindi.
    const struct {
        LanguageType language;
        Mode mode;
        std::string (*key)();
        const char* name;
    } cases[] = {
        {EN, Mode::Normal, GameData::currentUnlockLevelKey, "current_unlock_level"},
        {EN, Mode::Normal, GameData::SaveLayoutStr, "CurrentLevelLetterLayout"},
        {DE, Mode::Normal, GameData::currentUnlockLevelKey, "de_current_unlock_level"},
        {EN, Mode::Twist, GameData::currentUnlockLevelKey, "en_Twist_current_unlock_level"},
        {EN, Mode::Normal, GameData::HintWordSaveKey, "en_save_hint_word"},
        {SE, Mode::Daily, GameData::HintWordSaveKey, "se_Daily_save_hint_word"},
        {EN, Mode::Normal, GameData::MatchWordPointKey, "en_Normal_match_word_point"},
        {JP, Mode::Link, GameData::LinkOrderSaveKey, "Link_Order_Save_Key_jp"},
        {HI, Mode::Hide, GameData::ModeSaveKey, "ModeSaveKey_17"},
    };
    for (const auto& [language, mode, key, name] : cases) {
        // The language goes first, because the mode is saved under a key that depends on it.
        LanguageService::SetCurrentLanguage(language);
        GameData::SetCurrentMode(mode);
        EXPECT_EQ(key(), name);
    }
}

TEST_F(GameDataTest, TheModeIsSavedAndANumberThatIsNoneReadsAsNormal) {
    GameData::SetCurrentMode(Mode::Daily);
    Restart();
    GameData::LoadMode();
    EXPECT_TRUE(GameData::IsDaily());
    prefs().SetInt("ModeSaveKey_0", 99);
    GameData::LoadMode();
    EXPECT_TRUE(GameData::IsNormal());
}

TEST_F(GameDataTest, PlayingALevelUnlocksItIfTheChaptersHoldIt) {
    Start();
    int unlocks = 0;
    GameData::onUnlockLevelChange.Add(&scene(), [&] { ++unlocks; });
    // The chapters hold 8 levels. Playing 8 unlocks it, 3 becomes the last played without lowering
    // the unlocked level, and 0 and 9 lie outside the chapters and change nothing. So one unlock
    // is heard.
    for (const int order : {8, 3, 0, 9}) GameData::SetLastPlayingLevelOrder(order);
    EXPECT_EQ(GameData::LastPlayingLevelOrder(), 3);
    EXPECT_EQ(GameData::UnlockLevel(), 8);
    EXPECT_EQ(GameData::UnlockMaxLevel(), 8);
    EXPECT_EQ(unlocks, 1);

    EXPECT_EQ(GameData::LastPlayingLevelOrderNormal(), 3);
    Strategy::FirstInstallInit();
    EXPECT_EQ(GameData::LastPlayingLevelOrderNormal(), 0) << "a new player's main mode is Hide";
    LanguageService::SetCurrentLanguage(LanguageType::HI);
    EXPECT_FALSE(Strategy::MainModeIsHide());
}

TEST_F(GameDataTest, CoinRules) {
    EXPECT_EQ(GameData::CoinBalance(), 0) << "read before there is a configuration";
    Start();
    // The free hint and the free fan are used up before coins are taken.
    GameData::SetFreeHint(1);
    GameData::SetFreeFan(1);
    // The balance runs on, so the order of the steps counts. From 300, the free hint costs
    // nothing, the next 100, and the one at half price 50. The fan keeps its full 60 in the
    // half-price time, going from 150 to 90. Then come 3 x 5 for bonus words, 6 x 2 for the star
    // word, and twice 40 for a chapter finished with true.
    const std::pair<std::function<void()>, float> steps[] = {
        {PlayerCoinManager::PlayerUseAHint, 300},
        {PlayerCoinManager::PlayerUseAHint, 200},
        {[] { GameData::StartHalfPriceCountdown(60); }, 200},
        {PlayerCoinManager::PlayerUseAHint, 150},
        {PlayerCoinManager::PlayerUseAFan, 150},
        {PlayerCoinManager::PlayerUseAFan, 90},
        {[] { PlayerCoinManager::PlayerFindBonusWord(3); }, 105},
        {[] { PlayerCoinManager::PlayerRevealStarWord(6); }, 117},
        {[] { PlayerCoinManager::PlayerFinishChapter(true); }, 197},
    };
    for (const auto& [step, balance] : steps) {
        step();
        EXPECT_EQ(GameData::CoinBalance(), balance);
    }

    EXPECT_FALSE(prefs().HasKey("en_IsAllLevelComplete"));
    // At this unlocked level finishing a chapter also writes the completion key; the chapter
    // finished above, at a lower level, did not.
    GameData::SetUnlockLevel(2080);
    PlayerCoinManager::PlayerFinishChapter(false);
    EXPECT_TRUE(prefs().HasKey("en_IsAllLevelComplete"));
}

TEST_F(GameDataTest, CombosEarnBrilliance) {
    Start();
    // A combo of n earns the nth of 1, 2, 3, and a longer one earns the last, so 5 gives 3 and 0
    // gives nothing. With the list emptied below, a further combo adds nothing.
    for (const int combo : {1, 2, 0, 5}) GameData::SetPlayingGameCombos(combo);
    GameConfig::config.brilliance_number.clear();
    GameData::SetPlayingGameCombos(1);
    // Moves the level's points into the total and sets both those points and the combo back to 0.
    GameData::UpdateBrilliancePointAfterPlayingANewLevel();
    EXPECT_EQ(GameData::BrilliancePoint(), 1 + 2 + 3);
    EXPECT_EQ(GameData::PlayingGameBrilliancePoint(), 0);
    EXPECT_EQ(GameData::PlayingGameCombos(), 0);
}

TEST_F(GameDataTest, OnlyAFailedScrollLevelKeepsItsGrid) {
    GameData::SetCurrentMode(Mode::Scroll);
    MatchedWordHandler::levelWord = {u"CAT"};
    // The lost pass comes first, because the matched words set for the won pass stay in a static
    // member.
    for (const bool won : {false, true}) {
        if (won) MatchedWordHandler::matchedLevelWord = {u"CAT"};
        prefs().SetString(GameData::SaveLayoutStr(), "grid");
        GameData::SetMatchLevelWordString(u"CAT");
        GameData::ResetMatchedWord();
        EXPECT_EQ(prefs().HasKey(GameData::SaveLayoutStr()), !won);
        EXPECT_FALSE(prefs().HasKey(GameData::matchLevelWordKey()));
    }
}

struct HalfPriceCard : DataTest {
    /// What the card's clock shows in the next second and a half, in seconds.
    std::vector<int64_t> Ticks() {
        std::vector<int64_t> ticks;
        // The subscription is tied to this object, which must not outlive ticks, as the lambda
        // writes to it by reference.
        const Lifetime listener;
        GameData::onCountDownUpdateAction.Add(&listener, [&](int64_t m, int64_t s) { ticks.push_back(m * 60 + s); });
        Wait(1.5f);
        return ticks;
    }
};

TEST_F(HalfPriceCard, RunsOnWhileTheGameIsClosed) {
    Start();
    GameData::StartHalfPriceCountdown(600);
    // 600 less 200 leaves 400 seconds, and the next tick heard shows 399.
    StartAgain(200s);
    EXPECT_EQ(Ticks(), std::vector<int64_t>{399});
    EXPECT_EQ(GameData::HintCostMultiply(), 0.5f);

    // The time has run out while the game was closed, so the full price is back and the stored
    // countdown is gone.
    StartAgain(500s);
    EXPECT_TRUE(Ticks().empty());
    EXPECT_EQ(GameData::HintCostMultiply(), 1);
    EXPECT_FALSE(prefs().HasKey(GameData::HalfPriceCountDownKey));
}

TEST_F(HalfPriceCard, ASecondAddsItsTimeUnlessTheFirstIsOver) {
    Start();
    GameData::StartHalfPriceCountdown(600);
    // 100 seconds are left, and 300 more make 400. After the hour below the first card is over, so
    // the next one starts from 300 with nothing added or taken off.
    clock.Advance(500s);
    GameData::StartHalfPriceCountdown(300);
    EXPECT_EQ(Ticks(), (std::vector<int64_t>{400, 399}));

    StartAgain(1h);
    GameData::StartHalfPriceCountdown(300);
    EXPECT_EQ(Ticks().front(), 300);
}

TEST_F(GameDataTest, OnlyTheFirstStartOfADayIsANewDay) {
    // The waits add up: 14 hours after the first start it is still the same date, and one hour
    // more crosses midnight. The date decides, and not the hours passed.
    for (const auto& [later, isNew] : {std::pair(0h, true), {14h, false}, {1h, true}}) {
        StartAgain(later);
        EXPECT_EQ(GUIDateTime::Instance()->isNewDay, isNew);
    }
    EXPECT_EQ(prefs().GetString("another_day"), "2026315");
}

TEST_F(GameDataTest, DatesAreSavedOnTheTwelveHourClock) {
    // None of the saved times is midnight itself, so the fallback handed to GetDate below cannot
    // pass for a right reading.
    const LocalTime midnight = std::chrono::local_days(2026y / 3 / 4);
    const std::pair<LocalTime, const char*> dates[] = {{midnight + 5s, "3/4/2026 12:00:05 AM"},
                                                       {midnight + 12h, "3/4/2026 12:00:00 PM"},
                                                       {midnight + 21h + 9min, "3/4/2026 9:09:00 PM"}};
    for (const auto& [time, text] : dates) {
        GUIPlayerPrefs::SetDate("date", time);
        EXPECT_EQ(prefs().GetString("date"), text);
        EXPECT_EQ(GUIPlayerPrefs::GetDate("date", midnight), time);
    }
    // A day that the calendar lacks, hour 13 on a twelve-hour clock and a cut-off marker are
    // refused, and not rolled over to a nearby time.
    for (const char* bad : {"", "soon", "2/30/2026 1:00:00 AM", "3/4/2026 13:00:00 PM", "3/4/2026 1:00:00 A"}) {
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
    }
}

}  // namespace
}  // namespace lexmoor
