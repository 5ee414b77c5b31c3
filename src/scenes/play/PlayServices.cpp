/*
 * Builds one set of rule and effect nodes straight under the scene's root, outside any mode's
 * screen, so all modes use the same ones. The flights and the praise hang from a single effects
 * canvas, and parts of the praise set layers of their own. The praise graphics start inactive, and
 * activating them is what runs their tweens. The bonus button is different: its parts are fitted
 * onto a disc that the HUD already has, so the HUD must be built first.
 */
#include "scenes/play/PlayServices.h"

#include "engine/particles/ParticleSystem.h"
#include "play/BonusWordBtn.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/effects/EncourageCtrl.h"
#include "play/effects/FlyWordController.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Pieces.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

constexpr Color kPraiseOrange = Color::Hex(0xf57c00);
// The whole fade of the streak and the banner, in and out together.
constexpr float kPraiseSeconds = 2;

/// The pale rim keeps a dark letter in sight over a dark picture.
void BuildFlyingLetter(Node& node) {
    node.Add<FlyText>().text = &node.AddChild("Letter").Add<Label>().SetOutline(skin::kCard.WithAlpha(0.9f), 3);
}

ParticleStyle Firework() {
    return {.picture = skin::Sprite("spark"),
            .colors = {skin::kGold, Color::Hex(0xff5c8a), Color::Hex(0x4fc3ff), Color::Hex(0x7be06a), kWhite},
            .burst = 26,
            .life = {0.6f, 1},
            .size = {26, 56},
            .speed = {300, 760},
            .spin = {-200, 200},
            .gravity = {0, -420},
            .drag = 3.5f,
            .endScale = 0.3f,
            .playOnEnable = false};
}

/// Fades a graphic in as its node is activated, and out by the end of the praise.
void FadeWithPraise(Graphic& graphic, Ease out) {
    graphic.node().Add<TweenOnEnable>([&graphic, out](const Animator& animate) {
        // The way out gets what the way in leaves: 2 - 0.12 = 1.88 seconds. Lengthening the
        // fade-in therefore does not lengthen the praise.
        constexpr float kFadeInSeconds = 0.12f;
        // Reset on each activation, since the last run may have stopped at any alpha. The captured
        // graphic sits on the same node as this tween, so the reference stays valid as long as the
        // tween's component does.
        graphic.SetAlpha(0);
        return animate.Sequence()
            .Append(animate.FadeTo(graphic, 1, kFadeInSeconds))
            .Append(animate.FadeTo(graphic, 0, kPraiseSeconds - kFadeInSeconds).SetEase(out));
    });
}

void AddPraise(Node& effects) {
    Node& root = kit::Sheet(effects, "Encourage");
    auto& praise = root.Add<EncourageCtrl>();

    Image& streak = kit::Sprite(root, "glow", {.size = {1000, 190}}, skin::kGold);
    FadeWithPraise(streak, Ease::Linear);
    // Switched off after the fade is added, so the next activation starts it.
    praise.Ribbon = &streak.node().SetActive(false);

    // The list holds the left, the right and then the middle firework, in that order.
    for (const float x : {-390.f, 390.f, 0.f}) {
        praise.Firework.push_back(&root.AddChild("Firework").SetPosition({x, 0}).Add<ParticleSystem>(Firework()));
    }

    // The banner is the phrase's child so that the two pop in together. Its canvas keeps it behind.
    Label& phrase = kit::Title(root, {.size = {500, 100}}, 62);
    // The banner becomes a child of this node, so one activation starts both the pop of the phrase
    // and the fade of the banner.
    Node& text = phrase.node().SetActive(false);
    text.Add<Canvas>(layer::kEffects + 1);
    text.Add<TweenOnEnable>([&text](const Animator& animate) {
        // The scale is put back to 0.3 before each tween. Otherwise a second praise would start at
        // full size and show no pop.
        return animate.ScaleTo(text.SetScale(0.3f), 1, 0.3f).SetEase(Ease::OutBack);
    });
    Image& banner = kit::Sprite(text, "ribbon", {{0, -13}, {760, 130}}, kPraiseOrange);
    banner.node().Add<Canvas>(layer::kEffects);
    // This ease keeps the banner near full strength for most of the time and drops it at the end,
    // while the streak fades evenly. The phrase itself gets no fade here.
    FadeWithPraise(banner, Ease::InExpo);
    praise.EncourageText = &phrase;
}

void WireBonusButton(UIViewController& hud) {
    // The HUD must already have a button under this node. The badge is hung from it and the
    // component is added to it.
    Node& disc = hud.GetBonusBtnTran().GetInChildren<Button>()->node();
    auto& button = disc.Add<BonusWordBtn>();
    button.badge = &kit::Shape(disc, {{-16, -16}, {56, 56}, anchor::kTopRight}, skin::kAlert).node().SetActive(false);
    // A child of the badge, so hiding the badge hides the number too.
    button.bonusWordNumberText = &kit::InkText(*button.badge, {.size = {56, 56}}, 36, kWhite);
    button.coinAnimationDestination = hud.coinTarget;
    button.rippleTemplate = [](Node& ripple) { ripple.Stretch().Add<Image>(skin::Sprite("ring"), skin::kGold); };
    button.coinTemplate = [](Node& coin) {
        coin.SetSize({140, 140}).Add<Image>(skin::Sprite("coin"));
        // With a canvas of its own, a coin is drawn on the effects layer whichever parent it is
        // given.
        coin.Add<Canvas>(layer::kEffects);
    };
}

}  // namespace

void BuildPlayServices(MainScene& scene) {
    // The controller listens to the bus as soon as it is enabled.
    Node& rules = scene.root.AddChild("GameEvents");
    // Keep the bus first: added second, it would not be there yet when the controller begins to
    // listen.
    rules.Add<GameEventController>();
    rules.Add<GameController>();

    Node& effects = kit::Sheet(scene.root, "PlayEffects");
    effects.Add<Canvas>(layer::kEffects);
    AddPraise(effects);
    // Ordinary and bonus words fly under separate controllers and nodes but share one letter
    // template, so a change to its look shows in both.
    effects.AddChild("WordFlights").Add<FlyWordController>(BuildFlyingLetter);
    effects.AddChild("BonusFlights").Add<FlyBonusWordController>(BuildFlyingLetter);

    WireBonusButton(scene.hud);
}

}  // namespace lexmoor
