/*
 * Builds the screen that follows a level and leaves pointers to its pieces in the view and the
 * lines controller, which do the showing. Nothing here decides an outcome: a title is made for
 * each titled mode, and panels for a result, a daily level and a failed scroll stand ready in much
 * the same place. Pops, spins and confetti start from a node being enabled, so whoever activates
 * the node also starts its motion. Sorting orders tie the screen to the play screen, whose lines
 * fly in between the sun's rays and its disc.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Layouts.h"
#include "matching/lines/LinesController.h"
#include "play/ScrollFailInfo.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Pieces.h"
#include "scenes/progress/ContinueButtons.h"
#include "scenes/progress/ProgressScreens.h"
#include "screens/complete/CompleteGameView.h"
#include "screens/complete/CompleteLevelViewController.h"
#include "screens/complete/CompleteStar.h"
#include "screens/complete/CompleteSun.h"
#include "screens/complete/CompleteTitle.h"
#include "screens/complete/CompletedLevelProgress.h"
#include "screens/complete/NextBtn.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

using namespace kit;

// The lines fly over the play screen as it fades, and into the sun. Both stay under the HUD.
constexpr int kLinesOrder = layer::kHud - 2;
constexpr int kSunOrder = layer::kHud - 1;

constexpr Spot kPanel{{0, -270}, {820, 220}};
constexpr Color kSunInk = Color::Hex(0x8f4700);
constexpr Color kSunlight = Color::Hex(0xffe9a8);

/// Apart from the screen, so that it can lift gently after the screen has gone.
void AddDusk(Node& root, ScreenController& controller) {
    constexpr float kDepth = 0.42f;
    Node& node = Sheet(root, "LevelCompleteDusk", Insets::All(-4));
    node.Add<Canvas>(layer::kBackground + 1);
    Image& dusk = node.Add<Image>(skin::kShadow.WithAlpha(0), 0.f);
    // Makes a handler that carries on from the alpha of the moment: the running fade is killed
    // first, so leaving halfway through the arrival does not set two fades against each other.
    const auto fadeTo = [&dusk](float alpha) {
        return [&dusk, alpha] {
            KillTweens(dusk);
            dusk.Animate().FadeTo(dusk, alpha, 0.6f);
        };
    };
    controller.onViewWillAppear.Add(&dusk, fadeTo(kDepth));
    controller.onViewWillDisAppear.Add(&dusk, fadeTo(0));
}

void Spin(Node& node, float secondsPerTurn) {
    // Each showing starts again from 0, and a linear full turn ends at the angle it began with, so
    // the loops join unseen. At 60 seconds a turn the rays move 6 degrees a second.
    node.Add<TweenOnEnable>([&node, secondsPerTurn](const Animator& animate) {
        return animate.RotateTo(node.SetRotation(0), -360, secondsPerTurn).SetEase(Ease::Linear).SetLoops(kForever);
    });
}

ParticleSystem& AddSparks(Node& parent) {
    ParticleStyle sparks;
    sparks.picture = skin::Sprite("spark");
    sparks.colors = {kWhite, kSunlight, skin::kGold};
    sparks.burst = 28;
    sparks.life = {0.5f, 0.9f};
    sparks.size = {36, 84};
    sparks.speed = {700, 1500};
    sparks.drag = 3;
    sparks.endScale = 0.3f;
    // The sparks wait for whoever holds the returned system to play them; showing the node is not
    // enough.
    sparks.playOnEnable = false;
    return parent.AddChild("Sparks").Add<ParticleSystem>(sparks);
}

void AddConfetti(Node& parent) {
    ParticleStyle confetti;
    confetti.picture = skin::Sprite("confetti");
    confetti.colors = {Color::Hex(0xff4f7b), Color::Hex(0xffd23f), Color::Hex(0x2fb4ff), Color::Hex(0x1fc98a),
                       Color::Hex(0xc05cff)};
    confetti.burst = 70;
    confetti.life = {2, 3.4f};
    confetti.size = {24, 40};
    confetti.speed = {500, 1700};
    confetti.angle = {0, 360};
    confetti.spin = {-320, 320};
    confetti.gravity = {0, -330};
    confetti.drag = 2.6f;
    parent.AddChild("Confetti").Add<ParticleSystem>(confetti);
}

/// It pops up in the middle of the sun, and throws confetti from behind all that is on the screen.
void MakeSunFace(Node& face) {
    // A child of the face, so it wakes with it, yet with a canvas of its own that sorts it down to
    // the screen's order, below the disc.
    Node& behind = PopWhenShown(face).AddChild("Behind");
    behind.Add<Canvas>(layer::kScreen);
    AddConfetti(behind);
}

CompleteSun& AddSun(Node& screen) {
    Node& node = screen.AddChild("Sun").SetActive(false);
    CompleteSun& sun = node.Add<CompleteSun>();
    auto& rise = node.Add<GUIScaleSequenceAnimation>();
    // One step, from nothing to the waiting scale in 0.35 seconds, played when the sun is
    // activated. The whole sun hangs on this node, so disc, rays and sparks grow together.
    rise.allSequence = {{Vec2{1, 1} * CompleteSun::kWaitingScale, 0.35f}};
    rise.startFromZero = rise.PlayOnEnable = true;
    sun.riseAnimation = &rise;

    Sprite(node, "glow", {{}, {1300, 1300}}, kSunlight.WithAlpha(0.3f));
    Spin(Sprite(node, "rays", {{}, {1250, 1250}}, kSunlight.WithAlpha(0.55f)).node(), 60);
    sun.ps = &AddSparks(node);

    Node& disc = node.AddChild("Disc");
    // Only the disc is lifted above the lines; the glow, rays and sparks outside it are not, so
    // the lines pass over the rays and vanish behind the disc.
    disc.Add<Canvas>(kSunOrder);
    Spin(Sprite(disc, "sun").node(), 90);
    sun.pointsText = &InkText(disc, {{}, {230, 150}}, 112, kSunInk).SetWeight(FontWeight::Black);
    sun.checkMark = &Sprite(disc, "icon_check", {{}, {170, 170}}, kSunInk).node();
    MakeSunFace(sun.pointsText->node());
    MakeSunFace(*sun.checkMark);
    return sun;
}

Node& AddTitle(Node& screen, Mode mode) {
    constexpr float kCaptionHeight = 72;
    Node& node = PopWhenShown(Box(screen, "Title", {{0, 650}, {}}));
    CompleteTitle& title = node.Add<CompleteTitle>();
    title.headline = &Title(node, {{0, -10}, {960, 170}}, 124);

    Node& caption = Box(node, "Caption", {{0, 98}, {960, kCaptionHeight}});
    caption.Add<StackLayout>(Axis::Horizontal, 18);
    if (mode != Mode::Normal) {
        // The picture's name is built from the mode's, so a mode named Cross needs a sprite called
        // mode_cross.
        const std::string icon = "mode_" + ToUtf8(ToLower(ToText(ModeName(mode))));
        Sprite(caption, icon, {{}, {kCaptionHeight, kCaptionHeight}});
    }
    title.caption = &LightText(caption, {{}, {0, kCaptionHeight}}, 50).SetBestFit(0);
    // The text starts with no width and takes it from its words, while the height stays at 72, so
    // the row can set the icon right beside them.
    title.caption->node().Add<SizeFitter>(*title.caption, true, false);
    return node;
}

Node& AddResultPanel(Node& screen) {
    Node& card = PopWhenShown(Card(screen, "ResultPanel", kPanel));
    CompletedLevelProgress& progress = card.Add<CompletedLevelProgress>();

    Node& bar = Sheet(card, "Progress").SetActive(false);
    progress.progressObject = &bar;
    progress.seriesNameProgressText = &InkText(bar, {{0, 42}, {720, 80}}, 56);
    progress.progressFillImage = &ProgressBar(bar, {{0, -44}, {700, 42}}, skin::kAccent, skin::kInk.WithAlpha(0.14f));

    Node& completed = PopWhenShown(Sheet(card, "SeriesCompleted"));
    progress.seriesCompletedObject = &completed;
    Sprite(completed, "crown", {{0, 14}, {170, 170}, anchor::kTop});
    progress.seriesCompletedText = &InkText(completed, {{0, -24}, {740, 110}}, 68).SetWeight(FontWeight::Black);
    return card;
}

Node& AddDailyPanel(Node& screen) {
    // Raised by 20 and taller by 40, so its foot stays level with kPanel's: -250 - 130 = -270 -
    // 110 = -380. The extra height all goes to the top.
    Node& card = PopWhenShown(Card(screen, "DailyPanel", {kPanel.position + Vec2{0, 20}, {820, 260}}));
    for (const auto& [tool, x] : {std::pair{"tool_hint", -170}, std::pair{"tool_fan", 170}}) {
        Sprite(card, tool, {{x - 60, -20}, {132, 132}});
        InkText(card, {{x + 70, -20}, {120, 100}}, 76).SetWeight(FontWeight::Black).SetText(u"+1");
    }
    return card;
}

/// On the upper edge of the daily panel, but not a part of it: it leaves with the player.
CompleteStar& AddStar(Node& screen) {
    Node& home = Box(screen, "StarHome", {{0, -290}, {}});
    Node& node = home.AddChild("Star").SetActive(false);
    CompleteStar& star = node.Add<CompleteStar>();
    star.root = &home;
    star.rt = &node;
    star.image = &node.Add<Image>(skin::Sprite("star"));
    star.particle = &AddSparks(node.AddChild("Burst").SetScale(0.15f));
    return star;
}

Node& AddScrollFailPanel(Node& screen) {
    Node& panel = PopWhenShown(screen.AddChild("ScrollFailPanel"));
    Sprite(panel, "glow", {{0, 220}, {900, 900}}, kWhite.WithAlpha(0.25f));
    Sprite(panel, "clock", {{0, 230}, {380, 380}});
    // The panel has no offset of its own, so this card, placed by kPanel, lands where the result
    // panel does.
    Node& card = Card(panel, "Summary", kPanel);
    ScrollFailInfo& info = card.Add<ScrollFailInfo>();
    info.Target = &InkText(card, {{0, 42}, {740, 76}}, 52, skin::kSoftInk);
    info.Matched = &InkText(card, {{0, -40}, {740, 76}}, 52);
    return panel;
}

}  // namespace

void BuildLevelCompleteScreen(MainScene& scene) {
    auto& controller = scene.AddScreen<CompleteLevelViewController>(SceneType::GameComplete);
    AddDusk(scene.root, controller);
    Node& screen = controller.node();
    CompleteGameView& view = screen.Add<CompleteGameView>();
    view.controller = &controller;

    view.objects.sun = &AddSun(screen);
    // Set on the class, not on an instance, so the lines can find the sun without knowing this
    // screen. Building the screen again points them to the new nodes.
    LinesController::Sun = &view.objects.sun->node();
    LinesController::CompleteLineRoot = &Sheet(screen, "Lines").Add<Canvas>(kLinesOrder).node();

    // The index ties a title to its mode, so kTitledModes must have an entry for every place in
    // titles.
    for (size_t i = 0; i < view.titles.size(); ++i) view.titles[i] = &AddTitle(screen, LevelOutcome::kTitledModes[i]);
    view.objects.resultPanel = &AddResultPanel(screen);
    view.objects.dailyPanel = &AddDailyPanel(screen);
    view.objects.scrollFailPanel = &AddScrollFailPanel(screen);
    view.Star = &AddStar(screen);
    view.nextBtn = &AddContinueButtons(screen, view);
    view.nextBtn->coinTarget = scene.hud.coinTarget;
}

}  // namespace lexmoor
