/*
 * Builds the daily gift dialog, hidden, and wires its parts to the DailyRewardViewController that
 * runs it. BuildDailyGift makes the frame and the controller first, since the other builders store
 * their nodes in the controller's fields. The stage then gets three boxes, the two kinds of prize
 * and the effects, and the buttons go on the dialog's body. Prizes, effects and buttons start
 * inactive and wait for the controller. Taps come back to it through TakeReward and WatchVideo, or
 * to a box through Select.
 */
#include "scenes/DailyGift.h"

#include "data/GameConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Pieces.h"
#include "screens/gift/BulbFlight.h"
#include "screens/gift/DailyRewardBox.h"
#include "screens/gift/DailyRewardViewController.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

using namespace kit;
using Gift = DailyRewardViewController;

constexpr int kBoxCount = 3;
// Boxes are 280 wide, so this pitch leaves gaps of 30.
constexpr float kBoxPitch = 310;
constexpr Vec2 kBoxSize{280, 280};

void AddIdleAndShake(DailyRewardBox& box, int index) {
    auto& idle = box.node().Add<GUIScaleSequenceAnimation>();
    // A box swells by 8 percent and settles in 0.6 seconds, then rests for a second. The delays of
    // 0, 0.25 and 0.5 seconds make the motion run along the row.
    idle.allSequence = {{{1.08f, 1.08f}, 0.3f}, {{1, 1}, 0.3f}};
    idle.isLoop = true;
    idle.interval = 1;
    idle.delay = 0.25f * index;
    box.scaleAnimation = &idle;

    auto& shake = box.node().Add<GUIRotateSeqenceAnimation>();
    // Swings of shrinking size, 0.3 seconds in all. It is disabled at once, so that only the idle
    // motion plays until a box is to shake.
    shake.allSequence = {{9, 0.06f}, {-9, 0.1f}, {6, 0.08f}, {0, 0.06f}};
    shake.SetEnabled(false);
    box.rotateAnimation = &shake;
}

DailyRewardBox& BuildBox(Node& stage, int index) {
    // The middle box, index 1, is at x = 0 and the others at -310 and 310. The 1 is the middle of
    // three, so another count of boxes needs another centre.
    Node& node = Box(stage, "Box", {{(index - 1) * kBoxPitch, -70}, kBoxSize});
    DailyRewardBox& box = node.Add<DailyRewardBox>();
    box.canvasGroup = &node.Add<CanvasGroup>();
    const std::string sprite = Format("gift_{0}", index + 1);
    Sprite(node, sprite, {{}, kBoxSize});
    // A second copy of the box's own picture, added to the colours below it. At alpha 0 it changes
    // nothing; raising the alpha brightens the box within its outline.
    box.giftBoxMask = &Sprite(node, sprite, {{}, kBoxSize}, kWhite.WithAlpha(0)).SetAdditive(true);
    // The index goes with the tap, and the button keeps its full look when disabled.
    box.btn = &MakeButton(node).SetDisabledAlpha(1).Bind("DailyRewardBox.Select", &box, &DailyRewardBox::Select, index);
    AddIdleAndShake(box, index);
    return box;
}

/// What a box holds: small, clear and inactive until it opens, with rays turning behind it.
CanvasGroup& BuildPrize(Node& stage, std::string name, float raysY) {
    Node& prize = Box(stage, std::move(name), {}).SetScale(0.3f).SetActive(false);
    auto& turn = Sprite(prize, "rays", {{0, raysY}, {560, 560}}, skin::kGold.WithAlpha(0.7f))
                     .node()
                     .Add<GUIRotateSeqenceAnimation>();
    // A full turn in 24 seconds, given as a turn by an angle because the end is the same direction
    // as the start. Linear easing keeps the speed even where the loop joins.
    turn.allSequence = {{-360, 24, RotateMode::By, Ease::Linear}};
    turn.isLoop = true;
    return prize.Add<CanvasGroup>(0.f);
}

void BuildCoinPrize(Gift& gift, Node& stage) {
    gift.rotateCoinCanvasGroup = &BuildPrize(stage, "Coins", 0);
    Node& prize = gift.rotateCoinCanvasGroup->node();
    auto& spin = Sprite(prize, "coin", {{0, 10}, {220, 220}}).node().Add<GUIScaleSequenceAnimation>();
    // Squeezing the width to a twentieth and back looks like a coin turning edge-on, without a
    // real rotation. Each spin takes 0.4 seconds, with a rest of 1.6 between spins.
    spin.allSequence = {{{0.05f, 1}, 0.18f}, {{1, 1}, 0.22f}};
    spin.isLoop = true;
    spin.interval = 1.6f;
    gift.rewardText = &InkText(prize, {{0, -160}, {500, 116}}, 92).SetWeight(FontWeight::Black);
}

void BuildCardPrize(Gift& gift, Node& stage) {
    gift.halfPriceCanvasGroup = &BuildPrize(stage, "Card", 90);
    Node& prize = gift.halfPriceCanvasGroup->node();
    Sprite(prize, "hint_card", {{0, 130}});
    // Hidden at first, apart from the card, so that the controller can show it separately.
    gift.bulp = &Sprite(prize, "tool_hint", {{-10, 140}, {170, 170}}).node().SetActive(false);

    gift.normalPriceText = &InkText(prize, {{-110, -62}, {130, 70}}, 54, skin::kSoftInk);
    // A thin bar that strikes out the normal price. As a child of that label it moves and hides
    // with it.
    Shape(gift.normalPriceText->node(), {{}, {104, 7}}, skin::kAlert).node().SetRotation(12);
    Sprite(prize, "coin", {{10, -60}, {68, 68}});
    gift.halfPriceText =
        &InkText(prize, {{146, -62}, {180, 90}}, 72).SetWeight(FontWeight::Black).SetAlignment(anchor::kLeft);
    gift.halfPriceMessageText = &InkText(prize, {{0, -168}, {840, 110}}, 44).SetWrap(true);
}

void BuildEffects(Gift& gift, Node& stage) {
    const std::vector<Color> festive{skin::kGold, skin::kAccent, skin::kAlert, Color::Hex(0x1fa5ff),
                                     Color::Hex(0x4cc93f)};
    // Switched off before the particle system is added, so the confetti waits until the node is
    // activated.
    Node& burst = Box(stage, "Burst", {}).SetActive(false);
    burst.Add<ParticleSystem>(ParticleStyle{.picture = skin::Sprite("confetti"),
                                            .colors = festive,
                                            .burst = 44,
                                            .life = {0.35f, 0.48f},
                                            .size = {26, 40},
                                            .speed = {600, 1500},
                                            .angle = {0, 360},
                                            .spin = {-400, 400},
                                            .drag = 3});
    gift.particleObjects = {&burst};

    gift.coinGeneratePlace = &Box(stage, "CoinStart", {{}, {160, 160}});
    // The shared coin is built first and then resized; the other way round its builder could set
    // the size back.
    gift.coinTemplate = [](Node& coin) {
        FlyingCoin(coin);
        coin.SetSize({100, 100});
    };
    // Lies under the gift's root and not the stage, so it isn't tied to the stage's place. Its
    // sparks are left behind as it moves, which draws the trail.
    gift.coinParticle = &Box(gift.node(), "Trail", {}).SetActive(false);
    gift.coinParticle->Add<ParticleSystem>(ParticleStyle{.picture = skin::Sprite("spark"),
                                                         .colors = {skin::kGold},
                                                         .rate = 90,
                                                         .area = {50, 50},
                                                         .life = {0.2f, 0.35f},
                                                         .size = {30, 56},
                                                         .endScale = 0.2f,
                                                         .leftBehind = true});
}

void BuildButtons(Gift& gift, Node& body) {
    const auto add = [&](Node& parent, float x, PillColor color, std::string_view icon) {
        const Pill pill = PillButton(parent, {{x, 60}, {370, 136}, anchor::kBottom}, color, UIAFX::ui_click, icon);
        // Each button is inactive from the start, and the gift keeps its node to bring it up when
        // it is wanted.
        Node& node = pill.button.node().SetActive(false);
        PopInTrigger(node, node).SetActive(true);
        return pill;
    };
    Node& row = Sheet(body, "Buttons", {.bottom = 50});

    // Collect is built in the middle, for when it stands alone. At 370 wide it would overlap the
    // video button, centred at 200, by 170, so it has to move aside before both are shown.
    const Pill collect = add(row, 0, PillColor::Green, {});
    Say(collect.label, {"gift_collect", u"Collect"});
    gift.CollectBtnRect = &collect.button.Bind("DailyRewardViewController.TakeReward", &gift, &Gift::TakeReward).node();

    const Pill video = add(row, 200, PillColor::Orange, "icon_video");
    video.label.SetText(u"×2");
    gift.WatchVideoBtnObject =
        &video.button.Bind("DailyRewardViewController.WatchVideo", &gift, &Gift::WatchVideo).node();
}

BulbFlight& BuildBulbFlight(Node& parent) {
    Node& node = Sheet(parent, "BulbFlight");
    // A canvas of its own on the rewards layer sets its drawing order apart from the dialog's.
    node.Add<Canvas>(layer::kRewards);
    BulbFlight& flight = node.Add<BulbFlight>();
    flight.playLight = &Sprite(node, "glow", {{}, {900, 420}}, skin::kGold).SetAdditive(true);
    flight.playLight->node().SetActive(false);
    return flight;
}

}  // namespace

void BuildDailyGift(MainScene& scene) {
    // With no rewards configured nothing is built, and the HUD's `dailyRewardPanel` is left as it
    // was.
    if (GameConfig::config.daily_reward.empty()) return;

    // Inactive while it is being filled, so the controller isn't at work with half of its fields
    // unset.
    Node& root = scene.root.AddChild("DailyGift").SetActive(false);
    const Dialog dialog = DialogFrame(root, {980, 960});
    Say(dialog.title, {"gift_title", u"Daily Gift"});
    // There is no close button: a slip of the finger would forfeit the gift.
    dialog.close.node().SetActive(false);

    Gift& gift = root.Add<Gift>();
    gift.BackgroundShadow = &dialog.shade;
    gift.panel = &dialog.panel;
    // Read now, so the HUD must have its coin target before this function is called.
    gift.coinTarget = scene.hud.coinTarget;
    // Placed under the scene's root, beside the dialog, so hiding the dialog doesn't hide the
    // flight.
    gift.bulbFlight = &BuildBulbFlight(scene.root);
    scene.hud.dailyRewardPanel = &root;

    Node& stage = Box(dialog.body, "Stage", {{0, 50}});
    // Added from left to right, so a box's place in the list equals the index that its button
    // passes to Select.
    for (int index = 0; index < kBoxCount; ++index) gift.candicateBoxs.emplace_back(&BuildBox(stage, index));
    BuildCoinPrize(gift, stage);
    BuildCardPrize(gift, stage);
    gift.msgText = &Say(InkText(stage, {{0, 200}, {860, 84}}, 58), {"gift_pick", u"Pick a box!"});
    BuildEffects(gift, stage);
    BuildButtons(gift, dialog.body);
}

}  // namespace lexmoor
