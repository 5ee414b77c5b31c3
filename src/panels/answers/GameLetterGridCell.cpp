/*
 * Shows one letter box through its life: readied for a grid, grown into view, filled with its
 * letter, and sunk away. `isReveal` decides whether it is painted as a found letter or an empty
 * slot. The grid and the sway place the outer node, while growing, bouncing and dropping move `rt`
 * inside it, so they do not fight over one position. The star has a flight of its own, which can
 * outlast the reveal.
 */
#include "panels/answers/GameLetterGridCell.h"

#include "data/ColorConfig.h"
#include "data/GameData.h"
#include "data/GameInfoHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "panels/answers/AnswerGrid.h"
#include "play/tutorials/GuideViewController.h"
#include "shell/hud/UIViewController.h"
#include "shell/sound/CoinSoundControl.h"
#include "shell/uikit/CoinFlight.h"
#include "shell/uikit/GUIBezierPathTool.h"

namespace lexmoor {
namespace {

constexpr float kHiddenAlpha = 2.f / 3;
/// A pale face over a bright picture must also part from its mid tones.
constexpr float kPaleHiddenAlpha = 0.8f;
/// The new player's empty slots, as warm white as the cards.
constexpr Color kSlot = Color::Hex(0xfffdf8);
/// The ink: an edge that any bright picture shows, where a pale face would fade into it.
constexpr Color kInk = Color::Hex(0x232a45);
/// A found letter's tile keeps a soft pale edge.
constexpr Color kFilledEdge = kWhite.WithAlpha(0.45f);
constexpr float kAppearSeconds = 0.25f;
constexpr float kAppearMostDelay = 0.3f;
constexpr float kDisappearSeconds = 0.3f;
constexpr float kDisappearDrop = 200;
constexpr float kLandingScale = 1.12f;
constexpr float kLandingSeconds = 0.2f;
constexpr float kAttentionScale = 1.35f;
constexpr float kAttentionGrowSeconds = 0.25f;
constexpr float kAttentionShrinkSeconds = 0.15f;
constexpr float kSwayReach = 10;
constexpr float kSwayStepSeconds = 0.1f;

constexpr float kStarSeconds = 0.65f;
constexpr float kStarFadeSeconds = kStarSeconds / 10;
constexpr float kStarArrivalAlpha = 0.3f;
constexpr float kStarSwing = 0.3f;
constexpr float kStarTurnIn = 0.35f;
constexpr int kStarSamplesPerSpan = 5;

/// Out to the left of both ends, and round to the counter.
std::vector<Vec2> StarPath(Vec2 start, Vec2 counter) {
    const Rect box = Rect::Between(start, counter);
    // From x = 1 to a counter at x = 3, the path first bows out to 0.7.
    const float left = box.min.x - kStarSwing;
    return GUIBezierPathTool::bezierPathForPoints({start,
                                                   {left, Lerp(start.y, counter.y, 0.25f)},
                                                   {left, box.Centre().y},
                                                   Lerp(Vec2{left, box.min.y}, box.Centre(), kStarTurnIn),
                                                   counter},
                                                  kStarSamplesPerSpan);
}

}  // namespace

void GameLetterGridCell::SetViewToOrigin(Text letter, Color fillColor, bool isBonus) {
    Letter = std::move(letter);
    filledColor = fillColor;
    isStarWord = isReveal = isAboutToReveal = false;

    GridImage->SetColor(originColor);
    TipsFrameImage->node().SetActive(false);
    LetterText->SetText(Letter).SetColor(ColorConfig::currentSeriesTextColor());
    LetterText->node().SetActive(false);
    btn->SetInteractable(false);
    shakeAnimationObject->SetActive(false);
    // Hides the star and undoes what a flight changed, so a bonus star has to be switched on after
    // it.
    PutStarBack();
    if (isBonus) SetIsStarWord();
}

// Also undoes what a disappearance leaves behind, a faded view and perhaps a dropped position.
void GameLetterGridCell::Reset() {
    rt->SetScale(0).SetPosition({});
    viewCanvas->SetAlpha(1);
}

void GameLetterGridCell::SetIsStarWord() {
    isStarWord = true;
    StarBonusImage->node().SetActive(true);
}

// Nothing may go on moving a cell that is out of use, or a late callback would change it under its
// next letter. Tweens hang on both nodes, and the star's flight is held apart from them.
void GameLetterGridCell::OnDisable() {
    shakeAnimationObject->SetActive(false);
    starFlight_.Kill();
    KillTweens(node());
    KillTweens(*rt);
    node().Remove(node().Get<Canvas>());
}

SlotLook EmptySlotLook(int theme, bool lightBackground) {
    // A pale face stands out on dark pixels and an ink edge on bright ones, so between them a slot shows on any.
    if (theme == 1) return {kSlot, kInk};
    if (lightBackground) return {kWhite.WithAlpha(kPaleHiddenAlpha), kInk};
    return {kBlack.WithAlpha(kHiddenAlpha), kWhite};
}

void GameLetterGridCell::PaintForBackground() {
    const bool isLight = ColorConfig::getSceneColor(GameInfoHolder::Instance()->currentSeries->bgimg) == 1;
    const SlotLook empty = EmptySlotLook(GameData::Theme(), isLight);
    // A found letter keeps its own colour; the scene decides only for empty slots.
    GridImage->SetColor(isReveal ? filledColor : empty.face);
    TipsFrameImage->SetColor(isLight ? kBlack : kWhite);
    if (RimImage) RimImage->SetColor(isReveal ? kFilledEdge : empty.edge);
}

void GameLetterGridCell::ViewWillAppear() {
    PaintForBackground();
    Reset();
    // With the longest delay a cell is fully grown after 0.3 + 0.25 = 0.55 seconds.
    Animate().ScaleTo(*rt, 1, kAppearSeconds).SetDelay(rng().Range(0.f, kAppearMostDelay));
}

float GameLetterGridCell::ViewWillDisappear() {
    btn->SetInteractable(false);
    StarBonusImage->node().SetActive(false);
    // Only the position is put back at the end. The view stays transparent until `Reset`.
    Animate()
        .Sequence()
        .SetTarget(*rt)
        .Append(Animate().MoveYTo(*rt, -kDisappearDrop, kDisappearSeconds))
        .Join(Animate().FadeTo(*viewCanvas, 0, kDisappearSeconds))
        .OnComplete([this] { rt->SetPosition({}); });
    return kDisappearSeconds;
}

void GameLetterGridCell::SetViewToFillLetter() {
    // A letter can be hinted while it is still in the air. When it then lands, the cell is left
    // alone and does not bounce again.
    if (isReveal) return;
    isReveal = true;
    isAboutToReveal = false;

    TipsFrameImage->node().SetActive(false);
    GridImage->SetColor(filledColor);
    if (RimImage) RimImage->SetColor(kFilledEdge);
    LetterText->node().SetActive(true);
    btn->SetInteractable(true);
    // A star that is to fly must be sent off before this, since one still lying in the cell is
    // hidden here.
    if (!starFlight_.IsActive()) StarBonusImage->node().SetActive(false);

    // A cell that has not grown yet, as when a saved hint is restored, must not bounce: it would
    // jump to 1.12 ahead of its appearance.
    const bool isAtRest = rt->Scale().x == 1 && !IsTweening(*rt);
    if (isAtRest) Animate().ScaleTo(rt->SetScale(kLandingScale), 1, kLandingSeconds);
}

void GameLetterGridCell::AnimateStar(float delay) {
    Node& star = StarBonusImage->node().SetActive(true);
    starCanvas->SetSortingOrder(std::max(starFlightOrder, starCanvas->SortingOrder()));

    const Vec2 counter = UIViewController::Instance()->coinTarget->WorldPosition();
    starFlight_.Kill();
    starFlight_ = MoveThrough(Animate(), star, StarPath(star.WorldPosition(), counter), kStarSeconds).SetDelay(delay);
    // The fade takes the last 0.065 of the flight's 0.65 seconds.
    starFlight_.Insert(kStarSeconds - kStarFadeSeconds,
                       Animate().FadeTo(*StarBonusImage, kStarArrivalAlpha, kStarFadeSeconds));
    starFlight_.OnComplete([this] {
        PutStarBack();
        CoinSoundControl::Instance()->PlayCoinDoneSound();
    });
    CoinSoundControl::Instance()->PlayCoinSound(delay);
}

// Flight and fade leave the star at the counter, nearly transparent and above the HUD; all three
// are undone for its next use.
void GameLetterGridCell::PutStarBack() {
    StarBonusImage->node().SetPosition({}).SetActive(false);
    StarBonusImage->SetColor(kWhite);
    starCanvas->SetSortingOrder(kStarOrder);
}

void GameLetterGridCell::Sway() {
    // A sway that is cut short ends where it began, so that the next one starts from the cell's true place.
    CompleteTweens(node());
    const Vec2 home = node().Position();
    // The steps go to -10 and then +10, and the second loop runs them backwards to the start, 0.4
    // seconds in all.
    Animate()
        .Sequence()
        .SetTarget(node())
        .Append(Animate().MoveXTo(node(), home.x - kSwayReach, kSwayStepSeconds))
        .Append(Animate().MoveXTo(node(), home.x + kSwayReach, kSwayStepSeconds))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this, home] { node().SetPosition(home); });
}

void GameLetterGridCell::SetViewToAttention() {
    TipsFrameImage->node().SetActive(!isReveal);
    // Ends at a scale of exactly 1, which `SetViewToFillLetter` takes as the sign of a cell at
    // rest.
    Animate()
        .Sequence()
        .SetTarget(*rt)
        .Append(Animate().ScaleTo(*rt, kAttentionScale, kAttentionGrowSeconds))
        .Append(Animate().ScaleTo(*rt, 1, kAttentionShrinkSeconds));
}

void GameLetterGridCell::SetViewForGuideAppear() {
    GridImage->SetColor(isReveal ? filledColor : kWhite.WithAlpha(kHiddenAlpha));
    node().GetOrAdd<Canvas>().SetSortingOrder(guide::kLiftedOrder);
    // The star has a canvas of its own, so it is lifted separately, one above the cell.
    starCanvas->SetSortingOrder(guide::kLiftedOrder + 1);
}

void GameLetterGridCell::SetViewForGuideDismiss() {
    // Gives an empty slot back the colours of its scene, in place of the guide's white.
    PaintForBackground();
    node().Remove(node().Get<Canvas>());
    starCanvas->SetSortingOrder(kStarOrder);
}

void GameLetterGridCell::ShowWordExplanationAcrossThisGrid() const {
    // Without an `AnswerGrid` among its parents the cell does nothing.
    if (const auto* grid = node().GetInParents<AnswerGrid>()) grid->ShowWordExplanationAcrossThisGrid(*this);
}

}  // namespace lexmoor
