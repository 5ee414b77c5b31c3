/*
 * Plays the daily challenge and the daily gift through taps and waits, on a clock that the tests
 * move. DailyJourney starts on the morning of 28 February 2028, and Restart moves the time on
 * while stored progress lasts, so a test can walk through a leap day into March. OpenDaily must
 * come before SolveToday, which wins the open board and ends at the calendar. OpenGift needs no
 * such start and moves a day on at each call.
 */
#include <gmock/gmock.h>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "screens/daily/Calendar.h"
#include "screens/gift/GiftDraw.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using namespace std::chrono_literals;
using std::chrono::local_days;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCollect = "DailyRewardViewController.TakeReward";
constexpr const char* kDouble = "DailyRewardViewController.WatchVideo";
constexpr const char* kClaim = "RewardItem.OnDailyRewardClick";

class DailyJourney : public Journey {
protected:
    DailyJourney() {
        // Options are read when the game starts, so they are set before a test first uses it.
        options.now = local_days(2028y / 2 / 28) + 9h;
        options.prefs["en_Hide_current_unlock_level"] = 30;
    }

    int Coins() { return game().TakeLook().coins; }

    Text Board() {
        Text letters;
        for (const Look::Cell& cell : game().TakeLook().cells) letters += cell.barrier ? u"#" : cell.letter;
        return letters;
    }

    // Lands on the board while today's challenge is unsolved, and on the calendar once it is
    // solved.
    void OpenDaily() {
        ReachHome(game());
        TapWhenReady(game(), "HomeViewManager.Daily");
        game().Wait(2);
    }

    void SolveToday() {
        WinLevel(game());
        TapWhenReady(game(), "CompleteGameView.OnDailyBtnClick");
        WaitForScene(game(), "Calendar");
    }

    /// Starts the game on a new day, with only this gift in the boxes, and opens one.
    void OpenGift(const DailyRewardItem& gift) {
        ReachHome(game());
        // A new day makes a gift due. The config is replaced after the restart and before the tap,
        // so the draw has one possible outcome.
        Restart(24h);
        WaitForScene(game(), "Home");
        GameConfig::config.daily_reward = {gift};
        TapWhenReady(game(), "DailyRewardBox.Select", 0);
        WaitForButton(game(), kCollect);
    }

    void WatchDoublingVideo(double seconds) {
        game().Tap(kDouble);
        game().Wait(seconds);
        if (game().TakeLook().FindButton("AdOverlay.Close")) game().Tap("AdOverlay.Close");
        game().Wait(0.1);
    }
};

TEST(GiftDrawTest, SharesTheLotsByWeight) {
    // The counts 0, 1 and 2 tell the gifts apart. The weights 1, 0 and 3 add up to 4, so the first
    // gift gets a quarter of the lots, 0 to 249, the second none, and the third starts at 250.
    // With no weight at all the first gift is drawn.
    const std::vector<DailyRewardItem> gifts{{"coins", 0, 1}, {"coins", 1, 0}, {"coins", 2, 3}};
    EXPECT_EQ(calculateDailyReward(gifts, 249).count, 0);
    EXPECT_EQ(calculateDailyReward(gifts, 250).count, 2);
    EXPECT_EQ(calculateDailyReward({{"coins", 7, 0}, {"coins", 8, 0}}, 999).count, 7);
}

TEST_F(DailyJourney, StarsAndRewardsLastOverALeapDayUntilTheMonthEnds) {
    OpenDaily();
    const Text board = Board();
    // Another seed shows that the day's board does not hang on the run's random numbers.
    options.seed = 2;
    Restart(3h);
    OpenDaily();
    EXPECT_EQ(Board(), board);

    SolveToday();
    EXPECT_TRUE(game().TakeLook().Shows(u"0/29"));
    game().Wait(2);
    EXPECT_TRUE(game().TakeLook().Shows(u"1/29"));
    EXPECT_EQ(game().TakeLook().FindButton(kClaim), nullptr);

    Restart(24h);
    OpenDaily();
    EXPECT_NE(Board(), board);
    SolveToday();
    const int before = Coins();
    game().Tap(kClaim, 0);
    EXPECT_EQ(Coins(), before + 100);

    Restart(1h);
    OpenDaily();
    EXPECT_EQ(game().TakeLook().scene, "Calendar");
    EXPECT_EQ(game().TakeLook().FindButton(kClaim), nullptr);
    // One place for each of the 29 days: 27 without a star, then the 28th and the 29th.
    EXPECT_EQ(Calendar::GetHistory(), std::string(27, '0') + "11");

    Restart(24h);
    OpenDaily();
    game().Back();
    WaitForScene(game(), "Calendar");
    EXPECT_TRUE(game().TakeLook().Shows(u"0/31"));
    EXPECT_EQ(Calendar::GetRewardStr(), "0000");
    game().Tap("CalendarView.OnPlayBtnClick");
    WaitForScene(game(), "GamePlay");
}

TEST_F(DailyJourney, ARecordOfTheWrongLengthIsRenewed) {
    OpenDaily();
    prefs().SetString(GameData::DailyStarHistoryKey, "11");
    prefs().SetString(GameData::DailyRewordKey, "1");
    SolveToday();
    EXPECT_EQ(Calendar::GetHistory(), std::string(27, '0') + "10");
    EXPECT_EQ(Calendar::GetRewardStr(), "0000");
}

TEST_F(DailyJourney, TheGiftIsPaidOnceAndComesOnceADay) {
    OpenGift({"coins", 20, 1});
    const int before = Coins();
    EXPECT_EQ(game().TakeLook().FindButton(kDouble), nullptr);
    game().Tap(kCollect);
    game().Tap(kCollect);
    game().Wait(2);
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_THAT(game().TakeLook().popups, IsEmpty());

    // Two hours on is still the 29th, so no gift is due; 24 more reach 1 March.
    Restart(2h).Wait(6);
    EXPECT_THAT(game().TakeLook().popups, IsEmpty());
    Restart(24h).Wait(6);
    EXPECT_THAT(game().TakeLook().popups, ElementsAre("DailyRewardViewController"));
}

TEST_F(DailyJourney, ACardHalvesThePriceOfHintsForItsMinutes) {
    OpenGift({"half_price_hint", 15, 1});
    game().Tap(kCollect);
    game().Wait(3);
    EXPECT_EQ(GameData::HintCostMultiply(), 0.5f);
    // The gift's count of 15 is its length in minutes.
    game().SkipTime(15min);
    game().Wait(2);
    EXPECT_EQ(GameData::HintCostMultiply(), 1);
}

TEST_F(DailyJourney, AVideoSettlesTheGiftOnceWhateverFollowsIt) {
    options.settings.ads = "placeholder";
    const struct {
        const char* name;
        double watched;
        std::function<void()> then;
        int paid;
    } cases[] = {
        {"watched", 5.1, [] {}, 40},
        {"cut short", 1, [] {}, 20},
        {"watched, then collect", 5.1, [this] { game().Tap(kCollect); }, 40},
        {"cut short, then collect", 1, [this] { game().Tap(kCollect); }, 20},
        {"watched, then back", 5.1, [this] { game().Back(); }, 40},
    };
    for (const auto& [name, watched, then, paid] : cases) {
        // Each pass moves a day on, so every case gets a new gift. A paid 40 is the gift of 20
        // doubled, and 20 is the plain gift.
        OpenGift({"coins", 20, 1});
        const int before = Coins();
        WatchDoublingVideo(watched);
        then();
        game().Wait(4);
        EXPECT_EQ(Coins(), before + paid) << name;
        EXPECT_THAT(game().TakeLook().popups, IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace lexmoor
