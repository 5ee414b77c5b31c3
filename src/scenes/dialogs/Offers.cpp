/*
 * Builds the free-coin icon and panel, the rating popup and the update dialog, and connects their
 * buttons to their controllers. The icon, the rating popup and the update dialog are made at once,
 * while the panel is only registered as a template and built when it is wanted. The code relies on
 * earlier builders: the HUD must have its free-coin button and coin target, and the home screen
 * its controller.
 */
#include "engine/ui/Layouts.h"
#include "play/tutorials/GuideViewController.h"
#include "scenes/dialogs/Dialogs.h"
#include "scenes/dialogs/PopupFrame.h"
#include "scenes/kit/Pieces.h"
#include "screens/freecoins/RewardEntrance.h"
#include "screens/freecoins/RewardVideoFreeCoinView.h"
#include "screens/home/HomeViewController.h"
#include "screens/rate/RateView.h"
#include "screens/update/UpdateDialogController.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/hud/UIViewAnimatableButton.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

using namespace kit;

constexpr float kDialogWidth = 920;
constexpr Vec2 kActionSize{520, 150};

void BuildFreeCoinIcon(MainScene& scene) {
    // The button must already be in the HUD and have a child called "Face".
    Node& face = *scene.hud.ButtonAnimationController[hud::kFreeCoins]->node().Find("Face");
    Node& icon = Sheet(face, "Icon");
    auto& entrance = face.Add<RewardEntrance>();
    // The component sits on the face and not on the icon, so hiding the icon does not switch off
    // the code that has to show it again.
    entrance.Obj = &icon;
    // Beside the icon, which is hidden while the video plays and until the next has loaded.
    entrance.rt = &Box(face, "CoinStart", {{}, {80, 80}});
    entrance.coinTemplate = FlyingCoin;
    entrance.coinTarget = scene.hud.coinTarget;
    // The button and the price tag are both children of the icon and disappear with it.
    Button& button = DiscButton(icon, "free_coins", {{}, {140, 140}});
    button.Bind("RewardEntrance.OnRewardBtnClick", &entrance, &RewardEntrance::OnRewardBtnClick);
    Node& tag = Shape(icon, {{0, -8}, {132, 50}, anchor::kBottom}, skin::kInk).node();
    entrance.price = &InkText(tag, {{}, {116, 44}}, 34, kWhite);
}

/// Built each time the panel is first presented in a run.
void FreeCoinPanel(Node& root, Handle<Node> coinTarget) {
    const auto [dialog, panel, _] =
        FramePopup<RewardVideoFreeCoinView>(root, {kDialogWidth, 880}, "RewardVideoFreeCoinView.close");
    Say(dialog.title, {"freecoins_title", u"Free coins"});
    panel.coinTarget = coinTarget;
    panel.coinTemplate = FlyingCoin;

    Sprite(dialog.body, "free_coins", {{0, -160}, {240, 240}, anchor::kTop});
    // Centred on the picture above, so flying coins appear to come out of it.
    panel.coinGeneratePlace = &Box(dialog.body, "CoinStart", {{0, -160}, {200, 200}, anchor::kTop});
    panel.msg = &InkText(dialog.body, {{0, -10}, {780, 150}}, 52).SetWrap(true);
    // A coin by the picture, which moves over as the amount grows.
    Node& corner = Box(dialog.body, "CoinCorner", {{110, -260}, {120, 120}, anchor::kTop});
    panel.coinRect = &Sprite(corner, "coin", {{0, 38.6f}, {72, 72}}).node();
    // Half the button's height plus 50 puts the centre at 125, so the lower edge is 50 above the
    // bottom of the body. The rating and update buttons use the same sum.
    const Pill watch = PillButton(dialog.body, {{0, 50 + kActionSize.y / 2}, kActionSize, anchor::kBottom},
                                  PillColor::Orange, UIAFX::ui_click, "icon_video");
    Say(watch.label, {"freecoins_watch", u"Watch"});
    watch.button.Bind("RewardVideoFreeCoinView.ShowVideo", &panel, &RewardVideoFreeCoinView::ShowVideo);
}

void BuildFreeCoinPanel(MainScene& scene) {
    // The panel is built long after this call, so the lambda keeps its own copy of the handle.
    // Capturing `scene` by reference would leave it pointing at a local of `BuildMainScene` that
    // no longer exists.
    engine().RegisterTemplate(GuideViewController::RewardVideoPanelPath,
                              [coinTarget = scene.hud.coinTarget](Node& root) { FreeCoinPanel(root, coinTarget); });
    scene.root.AddChild("FreeCoinOffers").Add<OfferFreeCoinsWhenShort>();
}

// Gives a star a shake that waits, disabled, until it is switched on.
void AddShake(Node& star, RateView& view, int index) {
    auto& shake = star.Add<GUIRotateSeqenceAnimation>();
    // The middle step swings through 24 degrees and the outer ones through 12, so it gets twice
    // the time and the pace stays even. One round takes 0.24 and ends upright, where the next
    // begins.
    shake.allSequence = {{12, 0.06f}, {-12, 0.12f}, {0, 0.06f}};
    shake.isLoop = true;
    shake.SetEnabled(false);
    view.starRotationController[index] = &shake;
}

void BuildRateView(MainScene& scene) {
    const auto [dialog, view, root] = AddPopup<RateView>(scene, "RateView", {kDialogWidth, 920});
    Say(dialog.title, {"rate_title", u"Rate Lexmoor"});
    view.mainViewObj = &dialog.panel;
    view.star = skin::Sprite("star");
    view.noStar = skin::Sprite("star_empty");

    Sprite(dialog.body, "heart", {{0, -110}, {160, 160}, anchor::kTop});
    Say(InkText(dialog.body, {{0, -250}, {780, 90}, anchor::kTop}, 48).SetWrap(true),
        {"rate_message", u"How many stars would you give it?"});
    Node& row = Box(dialog.body, "Stars", {{0, -390}, {800, 150}, anchor::kTop});
    for (int index = 0; index < RateView::kStarCount; ++index) {
        // Subtracting 2 centres a row of five, at -310, -155, 0, 155 and 310. Another `kStarCount`
        // would need another offset here and a look at the row's width of 800.
        Node& star = Box(row, "Star", {{(index - 2) * 155.f, 0}, {140, 140}});
        view.starImages[index] = &Sprite(star, "star_empty", {{}, {140, 140}});
        // The shake turns the picture alone. The button is on the parent node, so its touch area
        // stays still.
        AddShake(view.starImages[index]->node(), view, index);
        MakeButton(star).Bind(
            "RateView.SetStarNumber", &view, [&view, index] { view.SetStarNumber(index); }, index);
    }
    const Pill submit =
        PillButton(dialog.body, {{0, 50 + kActionSize.y / 2}, kActionSize, anchor::kBottom}, PillColor::Green);
    Say(submit.label, {"rate_submit", u"Submit"});
    submit.button.Bind("RateView.Submit", &view, &RateView::Submit);

    // Placed under the popup's root and not in the dialog's panel, so it can still show when
    // `mainViewObj` is hidden.
    view.waitASecondObj = &Box(root, "Wait", {{}, {160, 160}}).SetActive(false);
    auto& turn =
        Sprite(*view.waitASecondObj, "spinner", {{}, {140, 140}}, kWhite).node().Add<GUIRotateSeqenceAnimation>();
    // Turning by a full circle at constant speed ends where it began, so the loop runs on without
    // a visible jump or pause.
    turn.allSequence = {{-360, 1, RotateMode::By, Ease::Linear}};
    turn.isLoop = true;
    scene.hud.rateView = &root;
}

void BuildUpdateDialog(MainScene& scene) {
    const auto [dialog, controller, root] =
        AddPopup<UpdateDialogController>(scene, "UpdateDialogController", {kDialogWidth, 900});
    controller.titleText = &dialog.title;
    // The controller gets the close button's node, which lets it decide whether the dialog can be
    // closed that way.
    controller.closeObj = &dialog.close.node();

    Sprite(dialog.body, "rocket", {{0, -150}, {220, 220}, anchor::kTop});
    controller.contentText = &InkText(dialog.body, {{0, -20}, {780, 200}}, 48).SetWrap(true);
    const Pill update =
        PillButton(dialog.body, {{0, 50 + kActionSize.y / 2}, kActionSize, anchor::kBottom}, PillColor::Green);
    controller.buttonText = &update.label;
    update.button.Bind("UpdateDialogController.OnUpdateBtnClick", &controller,
                       &UpdateDialogController::OnUpdateBtnClick);

    // The home screen has to be in `SceneObjects` by now, and its builder does run earlier in
    // `BuildMainScene`.
    auto* home = scene.manager.SceneObjects[static_cast<size_t>(SceneType::Home)]->Get<HomeViewController>();
    // The home screen asks through a handle, so once the dialog is gone the answer is simply
    // false.
    home->IsShowUpdateDialog = [dialog = Handle(&controller)] { return dialog && dialog->IsShowUpdateDialog(); };
}

}  // namespace

void BuildFreeCoinOffers(MainScene& scene) {
    BuildFreeCoinIcon(scene);
    BuildFreeCoinPanel(scene);
}

void BuildRateAndUpdate(MainScene& scene) {
    BuildRateView(scene);
    BuildUpdateDialog(scene);
}

}  // namespace lexmoor
