/*
 * Starts the game in one language per test, raises the progress to level 40 and restarts, then
 * measures the labels on the home screen. The labels are recognised by their text, which is looked
 * up from the same keys in the language under test.
 */
#include <gtest/gtest.h>

#include "data/LanguageService.h"
#include "data/Strategy.h"
#include "support/Journey.h"
#include "support/JourneyPlay.h"

// The names under the home screen's entrances, in every language: each fits its card, and none is shrunk beside
// another, since all take the size that the longest of the language needs.

namespace lexmoor {
namespace {

constexpr const char* kNameKeys[] = {"home_daily",  "home_connect", "home_cross", "home_scroll",
                                     "home_puzzle", "home_twist",   "home_bible", "home_link"};

class EntranceNames : public Journey, public testing::WithParamInterface<int> {};

TEST_P(EntranceNames, FitAndShareOneSize) {
    options.prefs = {{LanguageService::LANGUAGE, GetParam()},
                     {segment::kSpainBibleTwistModeUser, 3},
                     {segment::kEnglishLinkModeUser, 1},
                     {segment::kMalaysiaPuzzleModeUser, 1}};
    ReachHome(game());
    // The main mode may be either of two, so the level is set in whichever this player has. The
    // restart after it makes the home screen come up afresh with that progress.
    JumpToLevel(Strategy::MainModeIsHide() ? Mode::Hide : Mode::Normal, 40);
    ReachHome(Restart());
    game().Wait(3);

    std::vector<Text> names;
    for (const char* key : kNameKeys) names.push_back(LanguageService::GetStringByKey(key, u""));
    std::vector<Look::Label> shown;
    for (const Look::Label& label : game().TakeLook().texts) {
        if (std::ranges::find(names, label.text) != names.end()) shown.push_back(label);
    }
    // The loop below proves nothing on an empty list, and front() needs an element.
    ASSERT_FALSE(shown.empty());
    for (const Look::Label& label : shown) {
        EXPECT_TRUE(label.fits) << ToUtf8(label.text);
        // Equal height stands for equal text size; one pixel is left for rounding.
        EXPECT_NEAR(label.bounds.Height(), shown.front().bounds.Height(), 1)
            << ToUtf8(label.text) << " beside " << ToUtf8(shown.front().text);
    }
}

INSTANTIATE_TEST_SUITE_P(, EntranceNames, testing::Range(0, kLanguageCount),
                         [](const testing::TestParamInfo<int>& info) {
                             // The parameter is an index into the language codes, so a failing
                             // test is named by its language.
                             return std::string(kLanguageCodes[info.param]);
                         });

}  // namespace
}  // namespace lexmoor
