/*
 * Photographs the advertisement places, with placeholder ads, and the developer's test panel.
 * Every script sets its options before it asks for the game, then opens a Normal level and shoots.
 */
#include "gallery/Gallery.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

void ShootBanner(Shoot& shoot, Vec2 size) {
    shoot.options.size = size;
    shoot.options.settings.ads = "placeholder";
    OpenLevel(shoot.game(), Mode::Normal, 18);
    shoot.game().Wait(1);
    shoot.Shot();
}

const Page kBanner("ads/banner", [](Shoot& shoot) { ShootBanner(shoot, {540, 960}); });
const Page kTallBanner("ads/banner-tall", [](Shoot& shoot) { ShootBanner(shoot, {540, 1170}); });
const Page kWideBanner("ads/banner-wide", [](Shoot& shoot) { ShootBanner(shoot, {768, 1024}); });

// One run gives three shots in a fixed order: the interstitial has to be closed before the offer's
// button is waited for, and that button is what starts the video.
const Page kCards("ads/won", [](Shoot& shoot) {
    shoot.options.settings.ads = "placeholder";
    shoot.options.prefs["IndiaInterstitalUser"] = 2;
    Driver& game = shoot.game();
    OpenLevel(game, Mode::Normal, 18);
    WinLevel(game);
    WaitForButton(game, "AdOverlay.Close");
    shoot.Shot("interstitial");
    game.Tap("AdOverlay.Close");
    WaitForButton(game, "CompleteGameView.OnRewardBtnClick");
    shoot.Shot("offer");
    game.Tap("CompleteGameView.OnRewardBtnClick");
    game.Wait(2.5);
    shoot.Shot("video");
});

// The same level is shot before and after one tap on the toggle, so the two pictures differ by the
// panel alone.
const Page kTestPanel("developer/test-panel", [](Shoot& shoot) {
    shoot.options.settings.developer = true;
    OpenLevel(shoot.game(), Mode::Normal, 8);
    shoot.Shot("closed");
    shoot.game().Tap("TestMode.Toggle");
    shoot.Shot("open");
});

}  // namespace
}  // namespace lexmoor
