/*
 * Registers the pages of the daily calendar and the daily gift in both themes. The initialiser of
 * kAdded does so while the program starts up; the scripts run later, when a page is shot. Each is
 * wrapped in a function that sets the screen size and theme first, because the options count only
 * when the game is started by the first call of game().
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "gallery/Gallery.h"
#include "screens/daily/Calendar.h"
#include "shell/ApplicationSceneManager.h"
#include "support/JourneyPlay.h"

namespace lexmoor {
namespace {

using namespace std::chrono_literals;

void ShowCalendar(Shoot& shoot, std::chrono::year_month_day day) {
    // Nine in the morning of the given day. It has to be set before the game starts, as a running
    // game isn't started again.
    shoot.options.now = std::chrono::local_days(day) + 9h;
    ReachHome(shoot.game());
    std::string history = Calendar::GetHistory();
    // Every fourth day from the third on is left unsolved: days 0 to 7 become 1 1 0 1 1 1 0 1.
    // Later days keep what they had, and the history must reach at least to today's index.
    for (int index = 0; index <= Calendar::TodayIndex(); ++index) history[index] = index % 4 == 2 ? '0' : '1';
    prefs().SetString(GameData::DailyStarHistoryKey, history);
    prefs().SetString(GameData::DailyRewordKey, "1000");
    // Counted from the history just written, so that the two agree.
    GameData::SetDailyStarCount(static_cast<int>(std::ranges::count(history, '1')));
    ApplicationSceneManager::Instance()->SwitchToCalerdarScene();
    shoot.game().Wait(2);
    shoot.Shot();
}

void ShowGift(Shoot& shoot, const DailyRewardItem& gift) {
    shoot.options.settings.ads = "placeholder";
    ReachHome(shoot.game());
    // The first visit only lays down a past: the boxes are awaited in a second run that starts a
    // day later.
    WaitForScene(shoot.Restart(24h), "Home");
    // With a single entry in the list, no other gift can turn up, whichever box is opened.
    GameConfig::config.daily_reward = {gift};
    WaitForButton(shoot.game(), "DailyRewardBox.Select");
    if (gift.type == "coins") shoot.Shot("boxes");
    shoot.game().Tap("DailyRewardBox.Select", 0);
    shoot.game().Wait(2.2);
    shoot.Shot();
}

// The value is of no interest; a constant with an initialiser is a way to run these loops at
// startup. Page's constructor does the registering, so the Page objects themselves can go at once.
const bool kAdded = [] {
    for (const int theme : {0, 1}) {
        const auto add = [theme](const char* subject, Vec2 size, Page::Script script) {
            // Captures copies, since the script runs long after the loops and their variables are
            // gone.
            Page(Format("daily/{0}-theme{1}", subject, theme), [=](Shoot& shoot) {
                shoot.options.size = size;
                shoot.options.prefs[GameData::ThemeKey] = theme;
                script(shoot);
            });
        };
        add("four-weeks", {540, 1170}, [](Shoot& shoot) { ShowCalendar(shoot, 2026y / 2 / 19); });
        add("five-weeks", {768, 1024}, [](Shoot& shoot) { ShowCalendar(shoot, 2026y / 3 / 14); });
        add("six-weeks", {540, 960}, [](Shoot& shoot) { ShowCalendar(shoot, 2026y / 8 / 21); });
        // Today solved, over a banner ad.
        for (const auto& [shape, size] :
             {std::pair{"", Vec2{540, 960}}, {"-tall", {540, 1170}}, {"-wide", {768, 1024}}}) {
            // The formatted name is a temporary that lasts until add returns, which is enough
            // because add builds the page's name from it.
            add(Format("solved-banner{0}", shape).c_str(), size, [](Shoot& shoot) {
                shoot.options.settings.ads = "placeholder";
                shoot.options.prefs[GameData::ShowBannerAd_Key] = 1;
                ShowCalendar(shoot, 2026y / 3 / 14);
            });
        }
        add("gift-coins", {540, 960}, [](Shoot& shoot) { ShowGift(shoot, {"coins", 50, 1}); });
        add("gift-card", {540, 960}, [](Shoot& shoot) { ShowGift(shoot, {"half_price_hint", 15, 1}); });
    }
    return true;
}();

}  // namespace
}  // namespace lexmoor
