/*
 * Runs a loop of steps, one for each entry of `tipContent`, with `index` naming both the tip and
 * the pair of cards. The tap on the first tip starts step 0; from then on the event after a pair's
 * animation puts the cards back, advances `index` and starts the next step. Each step reopens and
 * lifts its two cards and restarts an endless hand animation, whose progress redraws the rope. The
 * tutorial ends when the tips run out or a card can't be found, and it then gives the layout and
 * the board's line back.
 */
#include "play/tutorials/LinkModeGuide.h"

#include <cmath>
#include <numbers>

#include "board/trays/LetterTrayLink.h"
#include "engine/PointerInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordCard.h"
#include "panels/link/LetterGridLayoutLink.h"
#include "play/GameEventController.h"
#include "play/tutorials/GuideViewController.h"
#include "services/ADClient.h"

namespace lexmoor {
namespace {

constexpr float kHandSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPanelLift = 10;
constexpr float kScaleOverBanner = 0.95f;

/// Strictly inside.
bool Holds(const Node& node, Vec2 world) {
    const Vec2 local = node.ToLocal(world);
    const Rect rect = node.LocalRect();
    return local.x > rect.min.x && local.x < rect.max.x && local.y > rect.min.y && local.y < rect.max.y;
}

}  // namespace

void LinkModeGuide::OnEnable() {
    GuideViewController::Instance()->onGuideViewPresent(guide::kLinkMode);
    bus().afterAddWordAnimation.AddWhileEnabled(this, &LinkModeGuide::OnPairLanded);
    PickupedLetterHandler::onPickupNewLevelWord.AddWhileEnabled(this, &LinkModeGuide::OnNewLevelWord);
}

void LinkModeGuide::OnDisable() {
    if (gameLine) Drop(*gameLine);
    if (auto* guides = GuideViewController::Instance()) guides->onGuideViewDismiss(guide::kLinkMode);
}

void LinkModeGuide::OnStart() {
    index = 0;
    tipText->SetText(kFirstTip);
    lgll = dynamic_cast<LetterGridLayoutLink*>(LetterGridLayout::Instance());
    if (lgll) lgll->GuideSetState(true);

    if (auto* tray = dynamic_cast<LetterTrayLink*>(LetterTray::Instance()); tray && tray->Line) {
        gameLine = tray->Line;
        // Lift gets the line switched on; its earlier state is then put back, so a line that was
        // hidden stays hidden.
        const bool shown = gameLine->IsActive();
        Lift(gameLine->SetActive(true), kLineOrder);
        gameLine->SetActive(shown);
    }

    ADClient& ads = *ADClient::Instance();
    if (ads.ShouldShowBannerAD()) {
        // Half the banner's height up and slightly smaller: a banner of 100 puts the panel at y =
        // 50.
        panel->SetPosition({0, ads.UIBannerAdHeight() * 0.5f}).SetScale(kScaleOverBanner);
    } else {
        panel->SetPosition({0, kPanelLift});
    }
    line->SetActive(false);
    finger->SetActive(false);
    leftGuide->SetActive(false);
    rightGuide->SetActive(false);
}

void LinkModeGuide::OnPanelClick() {
    panelBtn->SetActive(false);
    tipText->SetText(tipContent[index]);
    StartStep();
}

void LinkModeGuide::StartStep() {
    leftCard = lgll ? lgll->GetWordCard(index, true) : nullptr;
    rightCard = lgll ? lgll->GetWordCard(index, false) : nullptr;
    // Without the layout or either card there is nothing to join, so the tutorial ends instead of
    // waiting for a pair.
    if (!leftCard || !rightCard) return End();
    for (WordCard* card : {leftCard.Get(), rightCard.Get()}) {
        card->SetState(false);
        Lift(card->node(), kCardOrder);
    }
    PlayHand();
}

void LinkModeGuide::PlayHand() {
    panel->SetActive(true);
    // The sequence loops forever, so the last step's must be stopped before a new one takes hold
    // of the same finger.
    sequence.Kill();
    leftGuide->SetActive(true).SetWorldPosition(leftCard->node().WorldPosition());
    rightGuide->SetWorldPosition(rightCard->node().WorldPosition());
    KillTweens(*finger);
    finger->SetActive(true);

    const Vec2 from = leftCard->node().WorldPosition();
    const Vec2 to = rightCard->node().WorldPosition();
    const Animator animate = Animate();
    sequence = animate.Sequence()
                   .AppendCallback([this, from] {
                       // Starts every loop: the hand returns to the left card and regains the
                       // opacity that the fade took away.
                       finger->SetWorldPosition(from);
                       fingerImage->SetColor(kWhite);
                       line->SetPosition(HoleOf(*leftCard));
                   })
                   .Append(animate.MoveWorldTo(*finger, to, kHandSeconds).OnUpdate([this] { UpdateRope(); }))
                   .Append(animate.FadeTo(*fingerImage, 0, kFadeSeconds))
                   .SetLoops(kForever);
}

void LinkModeGuide::UpdateRope() {
    if (!leftCard || !rightCard) return;
    const Vec2 hand = finger->WorldPosition();
    const bool overRight = Holds(rightCard->node(), hand);
    rightGuide->SetActive(overRight);
    // Over the right card the rope snaps to its hole; elsewhere it ends at the hand. Both ends are
    // measured from the centre of the parent.
    const Vec2 end =
        overRight ? HoleOf(*rightCard) : line->Parent()->ToLocal(hand) - line->Parent()->LocalRect().Centre();
    const Vec2 dir = end - line->Position();
    // The rope is stretched along x and then turned. With `dir` at (300, 400) it is 500 long and
    // turned about 53 degrees.
    line->SetSizeDelta({dir.Length(), kRopeHeight});
    line->SetRotation(std::atan2(dir.y, dir.x) * 180 / std::numbers::pi_v<float>);
    // No rope is drawn until the hand has left the first card.
    line->SetActive(!Holds(leftCard->node(), hand));
}

Vec2 LinkModeGuide::HoleOf(const WordCard& card) const {
    const Node& cards = *card.node().Parent();
    const Node& space = *line->Parent();
    // Positions are kept from the centre of the parent, as the cards' are.
    const Vec2 world = cards.ToWorld(card.GetHolePos() + cards.LocalRect().Centre());
    return space.ToLocal(world) - space.LocalRect().Centre();
}

void LinkModeGuide::OnUpdate() {
    const PointerInput& pointer = engine().Pointer();
    // During the first tip a touch must not hide the panel that holds it.
    if (panelBtn->IsActive()) return;
    if (pointer.WentDown()) panel->SetActive(false);
    if (pointer.WentUp()) panel->SetActive(true);
}

// PlayHand shows the panel again at the next step.
void LinkModeGuide::OnNewLevelWord(const Text&) { panel->SetActive(false); }

void LinkModeGuide::OnPairLanded() {
    // The handles still name the finished pair here; StartStep overwrites them. With four tips,
    // `index` going from 3 to 4 ends the tutorial.
    DropCards();
    if (++index >= std::ssize(tipContent)) return End();
    tipText->SetText(tipContent[index]);
    StartStep();
}

void LinkModeGuide::DropCards() {
    for (WordCard* card : {leftCard.Get(), rightCard.Get()}) {
        if (!card) continue;
        card->SetState(true);
        Drop(card->node());
    }
}

void LinkModeGuide::End() {
    if (lgll) lgll->GuideSetState(false);
    if (gameLine) Drop(*gameLine);
    node().Destroy();
}

void LinkModeGuide::Lift(Node& node, int order) {
    // A node that already has a canvas is only reordered, so lifting it twice adds no second one.
    if (Canvas* canvas = node.Get<Canvas>()) return canvas->SetSortingOrder(order);
    node.Add<Canvas>(order);
}

void LinkModeGuide::Drop(Node& node) { node.Remove(node.Get<Canvas>()); }

}  // namespace lexmoor
