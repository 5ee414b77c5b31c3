#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/Engine.h"
#include "screens/calendar/CalendarPanel.h"
#include "screens/daily/Calendar.h"
#include "shell/ApplicationSceneManager.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

// Once today's puzzle is solved, the calendar says so in a banner between the month's card and the button that leads
// back, touching neither, on every shape and over a banner ad as well.

namespace lexmoor {
namespace {

/// The gap between two boxes one above the other on the screen (y down); negative where they overlap.
float GapBetween(const Rect& upper, const Rect& lower) { return lower.min.y - upper.max.y; }

class DailySolved : public Journey, public testing::WithParamInterface<std::tuple<Vec2, bool>> {};

TEST_P(DailySolved, BannerStandsClearOfTheCardAndTheButton) {
    const auto [size, ad] = GetParam();
    options.size = size;
    if (ad) {
        options.settings.ads = "placeholder";
        options.prefs[GameData::ShowBannerAd_Key] = 1;
    }
    ReachHome(game());
    std::string history = Calendar::GetHistory();
    history[Calendar::TodayIndex()] = '1';
    prefs().SetString(GameData::DailyStarHistoryKey, history);
    ApplicationSceneManager::Instance()->SwitchToCalerdarScene();
    game().Wait(2);

    const CalendarPanel* panel = engine().SceneRoot().GetInChildren<CalendarPanel>();
    ASSERT_TRUE(panel && panel->TipObj->IsActiveInTree()) << "no solved banner";
    const Affine toPixels = engine().screen().WorldToPixels();
    const Rect banner = toPixels.Bounds(panel->TipObj->WorldBounds());
    const Rect card = toPixels.Bounds(panel->node().WorldBounds());
    const Look look = game().TakeLook();
    const Look::Button* back = look.FindButton("CalendarView.OnPlayBtnClick");
    ASSERT_TRUE(back);
    // A few pixels at least, as a player sees them apart.
    EXPECT_GE(GapBetween(card, banner), 4);
    EXPECT_GE(GapBetween(banner, back->bounds), 4);
}

INSTANTIATE_TEST_SUITE_P(, DailySolved,
                         testing::Combine(testing::Values(Vec2{540, 960}, Vec2{540, 1170}, Vec2{768, 1024}),
                                          testing::Bool()));

}  // namespace
}  // namespace lexmoor
