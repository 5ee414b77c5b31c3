/*
 * Plays whole levels against a placeholder ad network and reads back what the ads did as short
 * event strings. Settings and starting prefs go into options before the first use of game(), while
 * prefs() changes a game that is already running. Each expected list holds only what happened
 * since the previous AdEvents() call, so the place of those calls is part of every scenario.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kClose = "AdOverlay.Close";
constexpr const char* kWatchVideo = "CompleteGameView.OnRewardBtnClick";

class Ads : public Journey {
public:
    Ads() { options.settings.ads = "placeholder"; }

    /// Since the last call, such as "banner shown".
    std::vector<std::string> AdEvents() {
        std::vector<std::string> events;
        // TakeEvents hands over everything at once, so events of other kinds are dropped here and
        // cannot be read afterwards.
        for (const auto& [kind, details] : game().TakeEvents().outside) {
            if (kind == "ad") events.push_back(details.at("ad") + " " + details.at("event"));
        }
        return events;
    }
    void Minimise() {
        game().Pause();
        game().Resume();
        game().Wait(0.1);
    }
    /// Test group 2 has an interstitial at every chance from level 10.
    void MakeInterstitialDue() {
        prefs().SetInt("IndiaInterstitalUser", 2);
        prefs().SetInt("Interstital_AD_Interval_Count", 1);
    }
};

TEST_F(Ads, ABannerThenAnInterstitialThatPausesTheGame) {
    options.prefs["IndiaInterstitalUser"] = 2;
    OpenLevel(game(), Mode::Normal, 16);
    EXPECT_THAT(AdEvents(), IsEmpty());

    WinLevel(game());
    WaitForButton(game(), kClose);
    EXPECT_THAT(AdEvents(), ElementsAre("banner shown", "interstitial shown"));
    // An unchanged frame number after ten seconds and a minimise shows that the game stands still
    // under the ad.
    const uint64_t frame = engine().Time().frame;
    game().Wait(10);
    Minimise();
    EXPECT_EQ(engine().Time().frame, frame);
    EXPECT_EQ(game().TakeLook().buttons.size(), 1u);

    // Due before the first ad is closed, so that a second one on the way back would appear in the
    // events.
    MakeInterstitialDue();
    game().Tap(kClose);
    Continue(game());
    EXPECT_THAT(AdEvents(), ElementsAre("interstitial closed")) << "coming back from an ad brings no other";

    const Look look = game().TakeLook();
    EXPECT_EQ(look.level, 17);
    EXPECT_TRUE(look.Shows(u"Placeholder banner"));
    // Here y grows downwards, so a button has to end at 920 or less to stay clear of the banner.
    constexpr float kBannerTop = 960 - 40;
    for (const Look::Button& button : look.buttons) EXPECT_LE(button.bounds.max.y, kBannerTop) << button.action;

    // The interstitial made due above appears only now, on the return to the app.
    Minimise();
    game().Back();
    game().Wait(1);
    EXPECT_THAT(AdEvents(), ElementsAre("interstitial shown", "interstitial closed"));
    EXPECT_EQ(game().TakeLook().scene, "GamePlay") << "the back key was the ad's";
}

TEST_F(Ads, AVideoPaysWhenWatchedAndNotWhenCutShort) {
    OpenLevel(game(), Mode::Normal, 11);
    WinLevel(game());
    WaitForButton(game(), kWatchVideo);
    int coins = game().TakeLook().coins;
    game().Tap(kWatchVideo);
    game().Wait(4.5);
    EXPECT_TRUE(game().TakeLook().Shows(u"Reward in 1 s"));
    game().Wait(6);
    EXPECT_THAT(AdEvents(), ElementsAre("rewarded shown", "rewarded rewarded", "rewarded closed"));
    EXPECT_EQ(game().TakeLook().coins, coins + 35);

    // The game may already have left the complete screen by itself.
    if (game().TakeLook().scene == "GameComplete") Continue(game());
    WinLevel(game());
    WaitForButton(game(), kWatchVideo);
    coins = game().TakeLook().coins;
    game().Tap(kWatchVideo);
    game().Wait(4.5);
    game().Tap(kClose);
    // The video was closed after 4.5 s, with its last second still to count; this wait gives a
    // late reward time to arrive.
    game().Wait(6);
    EXPECT_THAT(AdEvents(), ElementsAre("rewarded shown", "rewarded closed"));
    EXPECT_EQ(game().TakeLook().coins, coins);
}

TEST_F(Ads, AnAppOpenAdGreetsAPlayerWhoHasSeenAnInterstitial) {
    options.prefs["HaveShowInterstitial"] = 1;
    TapWhenReady(game(), kClose);
    WaitForScene(game(), "Home");
    EXPECT_THAT(AdEvents(), ElementsAre("app-open shown", "app-open closed"));
}

TEST_F(Ads, WithoutANetworkNothingShowsAndNothingWaits) {
    options.settings.ads = "none";
    const auto secondsToHome = [&] {
        WaitForScene(game(), "Home");
        return engine().Time().now;
    };
    const double firstStart = secondsToHome();
    // With a network this pref brings an app-open ad at the start. The two times compare only
    // because the clock begins anew with Restart.
    prefs().SetInt("HaveShowInterstitial", 1);
    Restart();
    EXPECT_LE(secondsToHome(), firstStart);

    MakeInterstitialDue();
    OpenLevel(game(), Mode::Normal, 17);
    WinLevel(game());
    Continue(game());
    EXPECT_THAT(AdEvents(), IsEmpty());
}

}  // namespace
}  // namespace lexmoor
