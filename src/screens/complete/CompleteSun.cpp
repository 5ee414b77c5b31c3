/*
 * Scales the sun's node in answer to two line events, which it hears only while enabled. Both
 * handlers share one count, reset on enable and compared with the length of the line list, so that
 * the last arrival starts the closing animation.
 */
#include "screens/complete/CompleteSun.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "matching/lines/LinesController.h"
#include "platform/Format.h"

namespace lexmoor {
namespace {

constexpr float kRiseSeconds = 0.7f;
constexpr float kGulpSeconds = 0.03f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void CompleteSun::OnEnable() {
    lineCount_ = 0;
    scale_ = kWaitingScale;
    LinesController::OnLineMoveOver.AddWhileEnabled(this, &CompleteSun::OnLineMoveOver);
    LinesController::OnLineMoveOverNewTheme.AddWhileEnabled(this, &CompleteSun::OnLineMoveOverNewTheme);
}

void CompleteSun::OnDisable() {
    KillTweens(node());
    pointsText->node().SetActive(false);
    checkMark->SetActive(false);
}

void CompleteSun::RiseForLines() {
    riseAnimation->SetEnabled(true);
    node().SetScale(0).SetActive(true);
}

void CompleteSun::RiseAtOnce() {
    // The key frames also bring the sun up, so they are switched off before the tween to full size
    // starts.
    riseAnimation->SetEnabled(false);
    node().SetScale(0).SetActive(true);
    Animate().ScaleTo(node(), 1, kRiseSeconds).SetEase(Ease::OutBack);
}

void CompleteSun::ShowPoints(int points) {
    pointsText->SetText(Format(u"+{0}", points));
    (points > 0 ? pointsText->node() : *checkMark).SetActive(true);
}

// With three lines the third call returns true. An empty list never matches, as the count is
// already 1 at the first comparison.
bool CompleteSun::CountLine() { return ++lineCount_ == std::ssize(LinesController::LineList); }

void CompleteSun::OnLineMoveOver() {
    // The target is kept here and not read from the node, which may still be in mid-tween when the
    // next line lands.
    scale_ += LinesController::SunScale;
    const Tween growth = Animate().Sequence().SetTarget(node());
    growth.Append(Animate().ScaleTo(node(), scale_, kGulpSeconds));
    if (CountLine()) growth.Append(Animate().ScaleTo(node(), 1, kSettleSeconds));
}

void CompleteSun::OnLineMoveOverNewTheme() {
    if (!CountLine()) return;
    const Tween flare = Animate().Sequence().SetTarget(node());
    flare.Append(Animate().ScaleTo(node(), 0.6f, kSettleSeconds))
        .AppendCallback([this] { ps->Play(); })
        .Append(Animate().ScaleTo(node(), 1.2f, 0.1f))
        .Append(Animate().ScaleTo(node(), 1, 0.2f));
}

}  // namespace lexmoor
