/*
 * Drives the bridge between the game and an advertising SDK through start-up, failure, a stuck SDK
 * and real threads. A component in the scene initializes the bridge when it wakes and delivers its
 * events on each update, so results reach the game only as frames run. Most tests use a scripted
 * SDK that can be frozen, thawed or told to fail and that records its calls, while the last runs
 * placeholder ads on a thread of their own.
 */
#include <thread>

#include "platform/standin/PlaceholderAds.h"
#include "services/AdTest.h"
#include "services/ads/ConfigUtilityClient.h"

namespace lexmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class BridgeHost : public Component {
public:
    explicit BridgeHost(AdSdk& sdk) : bridge(&sdk) {}

    ConfigUtilityClient bridge;
    // Engine times at which the ready callback ran. It is a list so that a second call would show
    // up as a second entry.
    std::vector<double> readyAt;

private:
    void OnWake() override {
        bridge.initialize(this, [this] { readyAt.push_back(engine().Time().now); });
    }
    void OnUpdate() override { bridge.DeliverEvents(); }
};

class AdBridge : public AdTest {
public:
    // Adding the component wakes it and so starts the bridge; the SDK passed in must outlive the
    // scene's use of it.
    BridgeHost& Start(AdSdk& with) { return scene().AddChild("Host").Add<BridgeHost>(with); }
};

// One start-up: what the SDK will do, and the time in seconds at which the bridge should report
// that it is ready.
struct StartUp {
    const char* name;
    bool expectsUpdate;
    bool updateAfterOneSecond;
    bool reportsMediation;
    double readyAt;
};

class AdBridgeStartUp : public AdBridge, public testing::WithParamInterface<StartUp> {};

// Ready has a deadline even when the SDK stays silent: 3 seconds with one answer missing, 6 with
// both missing. An update after 1 second gives ready at 1 if mediation reports, but 6 if it does
// not.
TEST_P(AdBridgeStartUp, CreatesTheAdsOnceAndAnswersOnce) {
    sdk.expectsConfigUpdate = GetParam().expectsUpdate;
    sdk.reportsMediation = GetParam().reportsMediation;
    const BridgeHost& host = Start(sdk);
    Run(1);
    if (GetParam().updateAfterOneSecond) sdk.SendConfigUpdate();
    // Makes eight seconds in all, past the latest deadline of 6, so that a second ready call would
    // be caught too.
    Run(7);

    EXPECT_THAT(host.readyAt, ElementsAre(testing::DoubleNear(GetParam().readyAt, 0.06)));
    EXPECT_THAT(sdk.Calls(), ElementsAre("test device", "test device", "test device", "test device", "attribution",
                                         "initialize", "banner size", "reporter", "create", "start", "resume"));
    EXPECT_EQ(log.Has("final timeout for wait initialAdManager"), !GetParam().reportsMediation);
}

INSTANTIATE_TEST_SUITE_P(, AdBridgeStartUp,
                         testing::Values(StartUp{"NothingToWaitFor", false, false, true, 0},
                                         StartUp{"NoMediation", false, false, false, 3},
                                         StartUp{"UpdateComes", true, true, true, 1},
                                         StartUp{"UpdateComesButNoMediation", true, true, false, 6},
                                         StartUp{"UpdateNeverComes", true, false, true, 3},
                                         StartUp{"NothingComes", true, false, false, 6}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AdBridge, HandsOverTheUnitsOfTheSettingsAndLogsNone) {
    // The quote mark in the unit's name checks the escaping: it must arrive as \" within the JSON.
    services.settings.mediatedInterstitialUnit = "other\"unit";
    Start(sdk);
    Run(1);

    EXPECT_EQ(sdk.configuration,
              R"({"ad":{"banner":{"type":"priority","ad":[{"type":"maxwrap","id":"9b3f1e07d28c5a64","valid":30},)"
              R"({"type":"google","id":"pub-5072916483025174/2097364815","valid":30,"bid":0.6},)"
              R"({"type":"google","id":"pub-5072916483025174/4812903657","valid":30,"bid":0.3}]},)"
              R"("inter":{"type":"priority","ad":[{"type":"max","id":"other\"unit"}]},)"
              R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"a82d5c1e07b9f36e"},)"
              R"({"type":"google","id":"pub-5072916483025174/8730251496"}]}}})");
    // The first two do appear in the configuration above, so this shows that handing it over
    // leaves no trace in the log.
    for (const char* secret : {"5072916483025174", "9b882715d1962fbb", "A8C3F25B"}) EXPECT_FALSE(log.Has(secret));
}

TEST_F(AdBridge, AsksAgainForWhatWasWantedBeforeTheObjectsExisted) {
    // Frozen before the bridge is made, the SDK cannot have its ad objects ready when the three
    // requests come. After the thaw a single DeliverEvents must be enough to pass them on.
    sdk.Freeze();
    ConfigUtilityClient bridge(&sdk);
    bridge.initialize(nullptr, [&] {
        bridge.ShowBanner(0, BannerPosition::Bottom);
        bridge.LoadInterstitial();
        bridge.LoadRewardVideo();
    });
    EXPECT_FALSE(bridge.IsInterstitialLoaded(0));
    EXPECT_TRUE(log.Has("initial error"));

    sdk.Thaw();
    bridge.DeliverEvents();
    EXPECT_THAT(sdk.Calls(), IsSupersetOf({"load banner", "load inter", "load video"}));
    EXPECT_TRUE(bridge.IsInterstitialLoaded(0));
}

TEST_F(AdBridge, GoesOnWithWhatWasMadeBeforeAFailure) {
    // The failed banner must cost only itself: the error is logged, ready is still reported once,
    // and asking for a banner that does not exist does not keep the interstitial from loading.
    sdk.failsToMakeBanner = true;
    BridgeHost& host = Start(sdk);
    Run(0.1f);
    host.bridge.ShowBanner(0, BannerPosition::Bottom);
    host.bridge.LoadInterstitial();

    EXPECT_EQ(host.readyAt.size(), 1u);
    EXPECT_THAT(log.Errors(), ElementsAre("no room for a banner"));
    EXPECT_TRUE(host.bridge.IsInterstitialLoaded(0));
}

TEST_F(AdBridge, GivesUpOnAStuckSdkAndItsAdsDoNotAppearLater) {
    BridgeHost& host = Start(sdk);
    Run(0.1f);
    sdk.Freeze();

    // The video answers within the call and the interstitial through its routine, so the list
    // holds two answers only if the routine gives up within the four seconds run below.
    std::vector<bool> answers{host.bridge.ShowRewardAd()};
    host.StartRoutine(host.bridge.ShowInterstitialCo(0, [&](bool shown) { answers.push_back(shown); }));
    Run(4);
    EXPECT_THAT(answers, ElementsAre(false, false));

    sdk.Thaw();
    // The game has already been told that no ad came, so a show request carried out after the thaw
    // would put an ad over a game that is no longer waiting for it.
    EXPECT_THAT(sdk.Calls(), Not(Contains(testing::StartsWith("show"))));
}

// Nothing here waits for the ads' thread, so the thread sanitizer sees the two run side by side.
TEST_F(AdBridge, HearsPlaceholderVideosInOrderOnTheMainThread) {
    constexpr int kVideos = 20;
    PlaceholderAds ads({540, 960}, clock, nullptr, ServiceThread::Pace::Free);
    BridgeHost& host = Start(ads);
    std::string heard;
    // The main thread's id is taken here, while the lambda is made on that thread. A callback on
    // another thread writes '!' in place of its mark, so the final comparison catches both a wrong
    // order and a wrong thread.
    const auto note = [&, main = std::this_thread::get_id()](auto& event, char mark) {
        event.Add(&host, [&heard, main, mark] { heard += std::this_thread::get_id() == main ? mark : '!'; });
    };
    RewardVideoAdListener& video = host.bridge.rewardListener;
    note(video.OnSuccess, 'L');
    note(video.OnShow, 'S');
    note(video.OnFinishWithReward, 'R');
    note(video.OnDismiss, 'D');
    const auto stepUntil = [&](auto condition) {
        while (!condition()) Step();
    };

    host.bridge.LoadRewardVideo();
    std::string expected = "L";
    for (int i = 0; i < kVideos; ++i) {
        // Loading runs on the other thread, so the request is repeated, a frame at a time, until
        // it is accepted.
        stepUntil([&] { return host.bridge.ShowRewardAd(); });
        stepUntil([&] { return ads.Advance().card.has_value(); });
        const bool watches = i % 2 == 0;
        if (!watches) ads.CloseCard();
        stepUntil([&] { return !ads.Advance().card; });
        // Even videos run to their end and are rewarded, odd ones are closed early. The L at the
        // end is the load of the next video, so after two videos the text is "LSRDLSDL".
        expected += watches ? "SRDL" : "SDL";
    }
    // The last marks may still be on their way when the card has gone, hence the wait for the full
    // length before comparing.
    stepUntil([&] { return heard.size() >= expected.size(); });
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace lexmoor
