/*
 * Checks when ads may appear and what the game hears of them, first in the pacing rule alone and
 * then through the ad client in a running scene. The fixture sets the configuration and turns the
 * hub's events into text. Tests then complete levels or ask for videos, script the SDK's events,
 * and run the clock so that the answers arrive. Timing matters throughout, because results reach
 * the game some frames after the SDK sends them.
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "services/ADClient.h"
#include "services/AdTest.h"
#include "services/ads/InterstitialPacing.h"
#include "shell/ApplicationController.h"
#include "shell/GUIEventHandler.h"

namespace lexmoor {
namespace {

using enum AdEvent::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(InterstitialPacing, JudgesEachChance) {
    using enum InterstitialPacing::Verdict;
    constexpr InterstitialPacing kConfigured{.afterLevel = 20, .everyLevel = 3, .secondsApart = 90};
    // Group -1 leaves the configured values alone, so those rows are judged by level 20, 3 levels
    // and 90 seconds.
    constexpr int kNoGroup = -1;
    const struct {
        const char* what;
        int group;
        // In order: the level, the levels since the last ad, whether this is a daily puzzle, and
        // the seconds since the last ad, left empty when there has been none. A daily skips the
        // count but not the level or the time. Negative seconds, as after the clock was set back,
        // give TooSoon even in group 2, where zero is enough to show.
        InterstitialPacing::Chance chance;
        InterstitialPacing::Verdict verdict;
    } cases[] = {
        {"below the level", kNoGroup, {19, 9, false, {}}, NotDue},
        {"the very first", kNoGroup, {20, 3, false, {}}, Show},
        {"too few levels", kNoGroup, {20, 2, false, 500}, NotDue},
        {"just too soon", kNoGroup, {20, 3, false, 89.9}, TooSoon},
        {"just in time", kNoGroup, {20, 3, false, 90}, Show},
        {"daily needs no count", kNoGroup, {20, 0, true, 90}, Show},
        {"daily needs the level", kNoGroup, {19, 0, true, 90}, NotDue},
        {"daily needs the time", kNoGroup, {20, 0, true, 10}, TooSoon},
        {"group 0", 0, {10, 2, false, 59}, TooSoon},
        {"group 1", 1, {10, 2, false, 0}, Show},
        {"group 2", 2, {10, 1, false, 0}, Show},
        {"a last ad in the future", 2, {10, 1, false, -5}, TooSoon},
        {"group 3", 3, {10, 1, false, 29}, TooSoon},
        {"group 4", 4, {4, 1, false, 30}, NotDue},
        {"group 5", 5, {4, 1, false, 30}, Show},
        {"no such group", 6, {19, 9, false, {}}, NotDue},
    };
    for (const auto& [what, group, chance, verdict] : cases) {
        EXPECT_EQ(kConfigured.ForTestGroup(group).Judge(chance), verdict) << what;
    }
}

class AdPolicy : public AdTest {
public:
    // The configuration is static, so it is written here before a test first calls ads(). The
    // banner is due past level 5, and interstitials at two levels and 60 seconds apart.
    AdPolicy() {
        GameConfig::config.banner_ads.after_level = 5;
        GameConfig::config.full_ads = {.after_level = 0, .time_restrict = 60, .every_level = 2};
        GameConfig::Ready = true;
        GUIEventHandler& hub = scene().AddChild("Hub").Add<GUIEventHandler>();
        const auto note = [&](Event<>& event, std::string name) {
            // The reward type is read when the event arrives, not when it is subscribed to, so the
            // text shows which requester a video's result would be credited to.
            event.Add(&hub, [this, name] { heard.push_back(Format(name, static_cast<int>(ADClient::rewardType))); });
        };
        note(hub.onBannerADAboutToShow, "banner");
        note(hub.onInterstitialCompleted, "interstitial");
        note(hub.onRewardVideoCompleted, "paid {0}");
        note(hub.onRewardVideoInterrupted, "unpaid {0}");
    }

    /// Once the SDK is ready.
    ADClient& ads() {
        ADClient& client = *ADClient::Instance();
        // The exchange returns false on the first call alone, so the start-up frames run once and
        // later calls return the client at once.
        if (!std::exchange(started_, true)) Run(0.1f);
        return client;
    }
    // Raises the count before asking, as the level just finished counts towards the ad, then runs
    // a few frames so that the SDK's answer can arrive.
    void CompleteLevel() {
        ads().SetInterstitalADIntervalCount(ads().InterstitalADIntervalCount() + 1);
        ads().TryShowInterstitalAD();
        Run(0.1f);
    }
    long Count(const char* call) { return std::ranges::count(sdk.Calls(), call); }

    std::vector<std::string> heard;

private:
    bool started_ = false;
};

TEST_F(AdPolicy, TheBannerComesOncePastItsLevelAndThenStaysInEveryMode) {
    // The level must be past after_level, so 5 is not enough and 6 is. Going on to 7 must not
    // announce or load the banner again.
    GameData::SetUnlockLevel(5);
    EXPECT_FALSE(ads().ShouldShowBannerAD());
    GameData::SetUnlockLevel(6);
    GameData::SetUnlockLevel(7);
    EXPECT_THAT(heard, ElementsAre("banner"));
    EXPECT_EQ(Count("load banner"), 1);

    GameData::SetCurrentMode(Mode::Twist);
    EXPECT_TRUE(ads().ShouldShowBannerAD());
    EXPECT_EQ(ads().UIBannerAdHeight(), 160);
    ADClient::screenSize = {1080, 2400};
    EXPECT_EQ(ads().UIBannerAdHeight(), 200);

    engine().SetFocused(false);
    engine().SetFocused(true);
    Run(0.3f);
    EXPECT_EQ(Count("place banner"), 2);
}

// Level 2 shows the first ad. At level 4 the count is 2 again but 60 seconds have not passed, and
// the count starts over regardless. So at level 5, with the time now up, it is only 1, and the
// second ad waits for level 6. Had the count been kept, level 5 would have shown it.
TEST_F(AdPolicy, AChanceThatComesTooSoonStillUsesUpTheCount) {
    std::vector<long> shown;
    for (int level = 1; level <= 6; ++level) {
        if (level == 5) clock.Advance(std::chrono::seconds(61));
        CompleteLevel();
        shown.push_back(Count("show inter"));
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 1, 1, 1, 2));

    sdk.Send("inter", {Shown, Dismissed});
    Run(0.9f);
    // The completion is held back for about a second after the ad closes: nothing is heard at 0.9
    // seconds, and it is there by 1.1.
    EXPECT_THAT(heard, IsEmpty());
    Run(0.2f);
    EXPECT_THAT(heard, ElementsAre("interstitial"));
    EXPECT_EQ(GameData::CompleteAdDisplayCount(), 1);
}

TEST_F(AdPolicy, APauseIsPutDownToAnAdOnlyWhenOneShows) {
    sdk.agreesToShow = false;
    EXPECT_FALSE(ads().TryShowRewardVideo());
    EXPECT_FALSE(ApplicationController::applicationPauseByAd);

    sdk.Freeze();
    // Two levels, because the first alone does not make an interstitial due.
    CompleteLevel();
    CompleteLevel();
    EXPECT_TRUE(ApplicationController::applicationPauseByAd) << "the ad may appear before its answer does";
    sdk.Thaw();
    // The SDK still refuses to show, so its answer must clear the flag, and the time of the last
    // ad must not be stored, since none appeared.
    Run(0.1f);
    EXPECT_FALSE(ApplicationController::applicationPauseByAd);
    EXPECT_FALSE(prefs().HasKey("last_Show_Interstital_Time_Key"));
}

TEST_F(AdPolicy, AVideoPaysItsOwnRequesterAndOnlyWhenWatched) {
    const struct {
        const char* what;
        // Events sent before the video is asked for. The last row puts a Rewarded here, which must
        // not pay for the video that follows.
        std::vector<AdEvent::Kind> before;
        // Events of the video itself. In the third row a Loaded comes between the reward and the
        // closing, and it must not wipe out the reward.
        std::vector<AdEvent::Kind> during;
        const char* result;
    } cases[] = {
        {"watched", {}, {Shown, Rewarded, Dismissed}, "paid 2"},
        {"cut short, with no load since the last", {}, {Shown, Dismissed}, "unpaid 2"},
        {"the next one loads meanwhile", {}, {Shown, Rewarded, Loaded, Dismissed}, "paid 2"},
        {"a late reward of an earlier one", {Rewarded}, {Shown, Dismissed}, "unpaid 2"},
    };
    for (const auto& [what, before, during, result] : cases) {
        ads();
        sdk.Send("video", before);
        ASSERT_TRUE(ads().TryShowRewardVideoFor(RewardType::Daily));
        sdk.Send("video", during);
        Run(0.1f);
        // Another requester takes over the shared static, and the result must still name Daily.
        ADClient::rewardType = RewardType::Icon;
        Run(0.5f);
        // The exchange empties the list, since all rows share one game and each must see its own
        // result alone.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(result)) << what;
    }
}

TEST_F(AdPolicy, WithAdsOffOnlyVideosRemain) {
    prefs().SetInt("DontShowADEveryAgain", 1);
    // Well past the banner's level, and two levels follow, so both kinds of ad would be due if ads
    // were on.
    GameData::SetUnlockLevel(50);
    CompleteLevel();
    CompleteLevel();

    EXPECT_FALSE(ads().ShouldShowBannerAD());
    EXPECT_THAT(sdk.Calls(), Not(Contains(testing::AnyOf("load banner", "load inter", "show inter"))));
    EXPECT_TRUE(ads().TryShowRewardVideo());
}

TEST_F(AdPolicy, AnSdkThatNeverAnswersHangsNeitherTheGameNorItsExit) {
    sdk.Freeze();
    ads();
    // Long enough for the bridge to stop waiting; the levels and the video after it meet a client
    // whose SDK has not answered.
    Run(4);
    CompleteLevel();
    CompleteLevel();
    EXPECT_FALSE(ads().TryShowRewardVideo());
    EXPECT_FALSE(ApplicationController::applicationPauseByAd);

    // The game ends while the SDK is still frozen, so shutting down cannot depend on an answer
    // from it.
    Restart();
    sdk.Thaw();
    EXPECT_THAT(sdk.Calls(), Contains("create")) << "what it says after the game has ended falls on nothing";
}

TEST_F(AdPolicy, QuittingTakesTheSdkDownInOrder) {
    ads();
    const size_t before = sdk.Calls().size();
    Restart();
    // Kept in a variable because the span only points into it. Dropping the calls made before the
    // restart leaves those of the shutdown, where the banner goes first and the rest is paused and
    // stopped before it is destroyed.
    const std::vector<std::string> calls = sdk.Calls();
    EXPECT_THAT(std::span(calls).subspan(before), ElementsAre("destroy banner", "pause", "stop", "destroy"));
}

}  // namespace
}  // namespace lexmoor
