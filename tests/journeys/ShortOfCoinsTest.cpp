/*
 * Takes away the player's coins and free tools, taps the hint and the fan, and checks that a
 * refusal moves and recolours the price, moves the coin counter, plays the miss sound and opens no
 * popup. PriceOf() and Coins() find the node that moves and its label; their state at rest is
 * noted before the tap, compared mid-shake, and compared again after a second tap has run its
 * course.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/freecoins/RewardVideoFreeCoinView.h"
#include "shell/hud/Counters.h"
#include "shell/hud/PriceBadges.h"
#include "shell/hud/UIViewController.h"
#include "support/Journey.h"
#include "support/JourneyModes.h"

// A hint or a fan that the player cannot pay for, with no video to earn the coins: it tells why, in every mode.

namespace lexmoor {
namespace {

using namespace toolbar;
using testing::Contains;

class ShortOfCoins : public Journey, public testing::WithParamInterface<Mode> {
protected:
    /// The widget that shakes, and its label.
    struct Shaken {
        const Node* node;
        const Label* text;
    };

    static Shaken PriceOf(const Button& tool) {
        const PriceBadge& badge = *tool.node().Get<PriceBadge>();
        return {&*badge.PriceGo, &*badge.priceText};
    }
    static Shaken Coins() {
        const PlayerCoinText& coins = *UIViewController::Instance()->node().GetInChildren<PlayerCoinText>();
        // The shake moves the node two levels above the coin text, while the colour is read from
        // the label itself.
        return {coins.node().Parent()->Parent(), coins.node().Get<Label>()};
    }
};

TEST_P(ShortOfCoins, ARefusedToolShakesItsPriceAndTheCoinsWithTheMissSound) {
    ReachHome(game());
    const PlayableMode& playable = PlayableModeOf(GetParam());
    const std::vector<int> levels = playable.levels();
    // Picks the twelfth level, or the last where a mode has fewer: with 5 levels min(11, 4) gives
    // index 4.
    playable.open(game(), levels.at(std::min<size_t>(11, levels.size() - 1)));
    GameData::SetFreeHint(0);
    GameData::SetFreeFan(0);
    GameData::SpendCoin(GameData::CoinBalance());
    const Look before = game().TakeLook();
    ASSERT_NE(before.FindButton(kHint), nullptr) << "every mode has a hint";

    const UIViewController& hud = *UIViewController::Instance();
    for (const auto& [action, tool] : {std::pair(kHint, &*hud.HintBtn), std::pair(kFan, &*hud.FanBtn)}) {
        // A mode may lack the fan; the hint is required above.
        if (!before.FindButton(action)) continue;
        SCOPED_TRACE(action);
        WaitForButton(game(), action);
        const Shaken price = PriceOf(*tool), coins = Coins();
        const Vec2 priceAtRest = price.node->WorldPosition(), coinsAtRest = coins.node->WorldPosition();
        const Color priceColor = price.text->GetColor(), coinsColor = coins.text->GetColor();
        // Empties the event record, so that a sound found below comes from this tap.
        game().TakeEvents();

        game().Tap(action);
        game().Wait(OfferFreeCoinsWhenShort::kShakeSeconds / 4);
        EXPECT_THAT(game().TakeEvents().sounds, Contains("word_wrong"));
        EXPECT_NE(price.node->WorldPosition(), priceAtRest);
        EXPECT_NE(coins.node->WorldPosition(), coinsAtRest);
        EXPECT_NE(price.text->GetColor(), priceColor);

        // A second tap mid-way starts again from rest, and both come back to it.
        game().Tap(action);
        // Twice the shake's length, so that the restarted shake has ended too.
        game().Wait(OfferFreeCoinsWhenShort::kShakeSeconds * 2);
        EXPECT_EQ(price.node->WorldPosition(), priceAtRest);
        EXPECT_EQ(coins.node->WorldPosition(), coinsAtRest);
        EXPECT_EQ(price.text->GetColor(), priceColor);
        EXPECT_EQ(coins.text->GetColor(), coinsColor);
        EXPECT_THAT(game().TakeLook().popups, testing::IsEmpty());
        EXPECT_EQ(game().TakeLook().coins, 0);
    }
}

// Test names are built from ModeName(), so it must give a different name of letters, digits or
// underscores for each mode.
INSTANTIATE_TEST_SUITE_P(, ShortOfCoins,
                         testing::Values(Mode::Normal, Mode::Hide, Mode::Daily, Mode::Connect, Mode::Cross, Mode::Twist,
                                         Mode::Scroll, Mode::Bible, Mode::Puzzle, Mode::Link),
                         [](const auto& mode) { return std::string(ModeName(mode.param)); });

}  // namespace
}  // namespace lexmoor
