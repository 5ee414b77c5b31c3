/*
 * Runs the start of the game against a local server and measures, in engine time, when a main
 * scene is reached. Run restarts the engine, adds a GameConfig node and steps until a scene is
 * entered; preferences and the cache file carry over from one run to the next. The tests set
 * services, files and server answers before Run, and read the configuration, the cache and the
 * scene after it.
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "platform/Ads.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace lexmoor {
namespace {

constexpr const char* kDocumentPath = "/WordServer/trellssearch.json";
constexpr const char* kCache = "lm_config_online.json";

// Update is there because a document without it is refused. The coins tell the source: 1 is the
// built-in default, 2 the cache and 3 the server.
std::string Document(int coins) { return R"({"init_coins":)" + std::to_string(coins) + R"(,"Update":{}})"; }

struct StartUp : EngineTest {
    StartUp() { resources.SetText("Data/lm_config", Document(1)); }

    /// Starts a run, and answers how many seconds it took to reach a main scene.
    double Run() {
        Restart();
        for (const char* name : {"main_0", "main_1"}) {
            // The configuration must be ready by the time a main scene is built.
            engine().RegisterScene(name, [](Node&) { EXPECT_TRUE(GameConfig::Ready); });
        }
        scene().Instantiate([](Node& node) { node.Add<GameConfig>().jinduBar = &node.Add<Image>(); });
        // Ten seconds of engine time end a start that hangs, and the result is then above the
        // limits the tests set.
        while (engine().SceneName().empty() && engine().Time().now < 10) {
            Step();
        }
        return engine().Time().now;
    }

    LoopbackServer server;
};

TEST_F(StartUp, AFirstStartIsRecordedOnceAndContactsNobodyUnasked) {
    // The 7 read back below shows that the first-install hook ran.
    services.afterFirstInstall = [] { prefs().SetInt("NewHiddenModeUser", 7); };
    EXPECT_LT(Run(), 1.5);
    EXPECT_EQ(engine().SceneName(), "main_1");
    EXPECT_TRUE(GameConfig::IsInstallPlay);
    EXPECT_EQ(prefs().GetInt("NewHiddenModeUser"), 7);
    EXPECT_EQ(GameData::CoinBalance(), 1);
    EXPECT_EQ(GameData::CountryCode(), "unknown");

    // With theme 0 stored, the next start opens main_0 and no longer counts as an install.
    GameData::SetTheme(0);
    Run();
    EXPECT_EQ(engine().SceneName(), "main_0");
    EXPECT_FALSE(GameConfig::IsInstallPlay);
}

TEST_F(StartUp, TakesTheServersConfigurationAndCachesIt) {
    services.settings.configHost = server.Url();
    dataFolder.Write(kCache, Document(2));
    server.Serve(kDocumentPath, Document(3));
    Run();
    EXPECT_EQ(GameData::CoinBalance(), 3);
    // The cache holds the text exactly as it was served.
    EXPECT_EQ(dataFolder.Read(kCache), Document(3));
}

TEST_F(StartUp, AnyOtherAnswerLeavesTheCacheThenTheDefault) {
    services.settings.configHost = server.Url();
    // Half a document ends inside the Update key, after 20 characters. The huge one is valid but
    // for its length, as the spaces alone reach the limit. The absent server is a temporary that
    // is gone when its statement ends, leaving an address where nobody listens. It stands last
    // because it changes the host for whatever would follow.
    const std::pair<const char*, std::function<void()>> servers[] = {
        {"login page", [&] { server.Serve(kDocumentPath, "<html>Sign in</html>"); }},
        {"half a document", [&] { server.Serve(kDocumentPath, Document(3).substr(0, 20)); }},
        {"no Update", [&] { server.Serve(kDocumentPath, R"({"init_coins":3})"); }},
        {"error", [&] { server.Serve(kDocumentPath, Document(3), "500 Oops"); }},
        {"huge", [&] { server.Serve(kDocumentPath, Document(3) + std::string(CurlHttp::kMostBodyBytes, ' ')); }},
        {"slow", [&] { server.Stall(kDocumentPath); }},
        {"absent", [&] { services.settings.configHost = LoopbackServer().Url(); }},
    };
    for (const auto& [name, setUp] : servers) {
        setUp();
        // A good cache gives 2 coins, and a spoilt one falls through to the default's 1. The file
        // stays as it was in both cases, and even a stalled server holds up the start for less
        // than 4.2 seconds.
        for (const auto& [cache, coins] : {std::pair(Document(2), 2), {"spoilt", 1}}) {
            SCOPED_TRACE(std::string(name) + " with the cache " + cache);
            dataFolder.Write(kCache, cache);
            EXPECT_LT(Run(), 4.2);
            EXPECT_EQ(GameConfig::config.init_coins, coins);
            EXPECT_EQ(dataFolder.Read(kCache), cache);
        }
    }
}

TEST_F(StartUp, TheCountryIsAskedForUntilItIsKnown) {
    services.settings.geolocationUrl = server.Url("/where");
    // A code has to be two letters. The escaped newline makes an answer of two characters, and it
    // is still refused. Once NO is stored SE is not fetched, which is why seven runs make six
    // requests.
    const std::pair<const char*, const char*> runs[] = {{"<html>", "unknown"},
                                                        {R"({"countryCode":5})", "unknown"},
                                                        {R"({"countryCode":"N"})", "unknown"},
                                                        {R"({"countryCode":"NOR"})", "unknown"},
                                                        {R"({"countryCode":"N\n"})", "unknown"},
                                                        {R"({"countryCode":"NO"})", "NO"},
                                                        {R"({"countryCode":"SE"})", "NO"}};
    for (const auto& [answer, country] : runs) {
        server.Serve("/where", answer);
        Run();
        EXPECT_EQ(GameData::CountryCode(), country);
    }
    EXPECT_EQ(server.Requests().size(), 6u);

    // Nor does one stored by an older version reach the support mail.
    prefs().SetString(GameData::CountryCodeKey, "NO\nLevel:9999");
    // The code is checked on reading as well, and not just when an answer arrives.
    EXPECT_EQ(GameData::CountryCode(), "unknown");
}

/// An ad network whose ad takes a given time to arrive.
struct SlowAds : AppOpenAds {
    struct Ad : AppOpenAd {
        // Notes the call and drops the listener, so the start hears nothing more from the ad.
        void Show(AdListener) override { shown = true; }

        bool shown = false;
    };

    void LoadAppOpenAd(const std::string&, Completion completion) override {
        // The delay runs on GameConfig's own timer, and so in the engine time that Run measures.
        GameConfig::Instance()->CallLater("Ad", seconds, [this, completion] { completion(ad, ""); });
    }

    float seconds = 0;
    std::shared_ptr<Ad> ad = std::make_shared<Ad>();
};

TEST_F(StartUp, WaitsForAnOpeningAdFiveSecondsAtMost) {
    // If no interstitial was seen before, or ads are off, the start takes its usual second and
    // shows no ad. An ad arriving after 0.5 seconds is shown and the start still ends at 1, one
    // after 3 holds it until 3, and one due at 9 is given up at 5.
    const struct {
        bool sawInterstitial, adsOff;
        float arrives, released;
        bool shown;
    } cases[] = {
        {false, false, 0, 1, false}, {true, true, 0, 1, false},  {true, false, 0.5f, 1, true},
        {true, false, 3, 3, true},   {true, false, 9, 5, false},
    };
    SlowAds ads;
    services.appOpenAds = &ads;
    for (const auto& [sawInterstitial, adsOff, arrives, released, shown] : cases) {
        SCOPED_TRACE(arrives);
        GameData::SetHaveShowInterstitial(sawInterstitial);
        prefs().SetInt("DontShowADEveryAgain", adsOff);
        ads.seconds = arrives;
        // One ad object serves all the cases, so its mark is cleared before each run.
        ads.ad->shown = false;
        EXPECT_NEAR(Run(), released, 0.2);
        EXPECT_EQ(ads.ad->shown, shown);
    }
}

}  // namespace
}  // namespace lexmoor
