/*
 * Lays a coloured mark over letter cells as a bar or a disc, pulses its outline, and at the end of
 * a level flies it to a target. A flight has two stages: `Gather` shapes the mark into a ball and
 * moves it vertically, then the end of that move starts a spiral or a curve in world space, which
 * finishes by shrinking the image away and raising an event of `LinesController`. `ShowBar` and
 * `ShowDisc` store the outline growth that `Pulse` reads, so one of them has to come first.
 * `Clear` stops what is still running and resets the scales, so that the same object can be shown
 * again.
 */
#include "matching/lines/GameLine.h"

#include "board/layout/LetterLayout.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "matching/Direction.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/LineColor.h"
#include "matching/lines/LinesController.h"
#include "shell/uikit/GUIBezierPathTool.h"

namespace lexmoor {
namespace {

// In cells.
constexpr float kLineHeightProp = 0.7f;
constexpr float kSizeProp = 0.9f;
constexpr float kSqrt2 = 1.4142f;
constexpr float kStraightTrim = 0.3f, kDiagonalTrim = 0.71f;
constexpr float kStraightOverhang = 0.35f, kDiagonalOverhang = 0.25f;

// A bar's outline grows mostly across. At 1.5 lengthwise a bar of 3.7 cells would gain 1.85 cells
// and run over its neighbours.
constexpr Vec2 kBarPulse{1.08f, 1.5f}, kDiscPulse{1.5f, 1.5f};
constexpr float kPulseSeconds = 0.7f;

// The first stage of a flight, in canvas units: every line becomes a ball and they gather.
constexpr float kGatherSeconds = 0.7f;
constexpr float kLargestBall = 115, kBallSpread = 30;
constexpr float kSpiralGatherHeight = -500, kCurveGatherHeight = -400, kTwistRise = 320;

// The second, in world units.
constexpr float kScaleAtSun = 0.23f;
constexpr float kSpiralShrink = 0.77f;
constexpr float kVanishSeconds = 0.25f;
constexpr float kTrailLingerSeconds = 0.5f;
constexpr float kFlashSeconds = 0.5f;

// With 0.7 seconds of colour change after this delay, the tint ends 0.3 to 0.6 seconds after the
// ball has gathered, so it is still running as the second stage begins.
float LateTint() { return rng().Range(0.3f, 0.6f); }

/// The points after `from` of a spiral that closes in on `centre`.
std::vector<Vec2> Spiral(Vec2 from, Vec2 centre, int pointCount, float degreesPerPoint) {
    // The start is left out, so this gives `pointCount - 1` points, and the last one stops short
    // of the centre. With 8 points of 13 degrees the seventh has turned by 91 degrees and lies at
    // 0.77^7, about 16%, of the first distance; with 5 points of 72 degrees the path ends at about
    // 35%.
    std::vector<Vec2> points;
    Vec2 arm = from - centre;
    for (int i = 1; i < pointCount; ++i) {
        arm = arm.Rotated(degreesPerPoint) * kSpiralShrink;
        points.push_back(centre + arm);
    }
    return points;
}

/// A curve that overshoots to just below the top of the screen.
std::vector<Vec2> Swing(Vec2 from, Vec2 to) {
    constexpr float kOvershoot = 1.35f, kLowestPeak = 2.8f, kHighestPeak = 3.3f;
    constexpr int kSamplesPerSpan = 6;
    // The peak is halfway across, and its height is held between the two limits however low or
    // high both ends lie.
    const Vec2 peak{(from.x + to.x) / 2, std::clamp(Lerp(from.y, to.y, kOvershoot), kLowestPeak, kHighestPeak)};
    return GUIBezierPathTool::bezierPathForPoints({from, peak, to}, kSamplesPerSpan);
}

}  // namespace

// Four letters give 4 - 0.3 = 3.7 cells when straight and 4 * 1.4142 - 0.71, about 4.95, when
// diagonal. With the start from `LenOffset`, the bar then reaches about 0.35 cells past the
// centres of both the first and the last letter.
Vec2 GameLine::CalcSize(int len, int dir) {
    const float cells = IsDiagonal(dir) ? len * kSqrt2 - kDiagonalTrim : len - kStraightTrim;
    return Vec2{cells, kLineHeightProp} * LetterLayout::KeySize();
}

// Steps back from the first centre, against the word's direction: x is negated and y is not, as
// rows count downwards while node heights count upwards. The diagonal 0.25 applies to both axes,
// which makes about 0.35 along the bar, the same as for a straight one. A direction out of range
// gives no offset and never indexes `Dirs`.
Vec2 GameLine::LenOffset(int dir) {
    if (dir < kFirstDirection || dir > kLastDirection) return {};
    const Point step = Point::Dirs[dir];
    return Vec2{-step.x, step.y} * LetterLayout::KeySize() * (IsDiagonal(dir) ? kDiagonalOverhang : kStraightOverhang);
}

void GameLine::PlaceBar(Node& bar, const WordGestureReceiver& first, int len, int dir) {
    // The pivot on the left edge makes the bar turn about its beginning, so the rotation leaves
    // that point in place.
    bar.SetPivot(anchor::kLeft).Place(anchor::kTopLeft, first.node().Position() + LenOffset(dir), CalcSize(len, dir));
    bar.SetRotation(Direction::GetDirAngle(dir));
}

void GameLine::Clear() {
    // Everything that could still write to the nodes is stopped before the scales are reset, or a
    // running tween would overwrite them. Cancelling the calls also drops a pending
    // `CloseParticle`, which is why the trail is closed directly at the end.
    flight_.Kill();
    CancelAllCalls();
    KillTweens(node());
    node().SetScale(1);
    for (Image* part : {image, Border, Light}) {
        KillTweens(*part);
        KillTweens(part->node());
        part->node().SetScale(1).SetActive(part == image);
    }
    CloseParticle();
}

void GameLine::ShowBar(const WordGestureReceiver& first, int len, int dir, Color color) {
    PlaceBar(node(), first, len, dir);
    image->SetColor(color);
    borderScale_ = kBarPulse;
}

void GameLine::ShowDisc(const WordGestureReceiver& cell, Color color) {
    const float side = LetterLayout::KeySize() * kSizeProp;
    // The rotation is set as well because a reused line may still be turned from its time as a
    // bar.
    node().SetPivot(anchor::kCentre).Place(anchor::kTopLeft, cell.node().Position(), {side, side}).SetRotation(0);
    image->SetColor(color);
    borderScale_ = kDiscPulse;
}

void GameLine::Pulse() {
    // The last fade left the outline at alpha 0 and enlarged, so colour and scale are set afresh
    // for each pulse.
    Border->SetColor(image->GetColor());
    Border->node().SetScale(1).SetActive(true);
    Animate().ScaleTo(Border->node(), borderScale_, kPulseSeconds);
    Animate().FadeTo(*Border, 0, kPulseSeconds).OnComplete([this] { Border->node().SetActive(false); });
}

void GameLine::CompleteAnimNormal(Vec2 target, bool isLast, float delay) {
    Gather(RiseTo(kSpiralGatherHeight), LateTint()).OnComplete([=, this] {
        FiboracciSpricalNormal(target, isLast, delay);
    });
}

void GameLine::CompleteAnimNewTheme(Vec2 target) {
    Gather(RiseTo(kCurveGatherHeight), 0).OnComplete([=, this] { BezierSpricalNewTheme(target); });
}

void GameLine::CompleteAnimTwist(Vec2 target, bool isLast) {
    Gather(kTwistRise, LateTint()).OnComplete([=, this] { FiboracciSpricalTwist(target, isLast); });
}

// The distance to move, not a height: the line's own y is taken off, so that lines from different
// rows gather in one band. For -500 they end between -600 and -300.
float GameLine::RiseTo(float height) const { return height - node().LocalPosition().y + rng().Range(-100, 200); }

Tween GameLine::Gather(float rise, float tintDelay) {
    // A ball is never larger than the bar was thick. A height of 100 gives a side from 70 to 100,
    // and one of 150 gives 85 to 115.
    const float largest = std::min(node().Size().y, kLargestBall);
    const float side = rng().Range(largest - kBallSpread, largest);
    node().SetScale(1);
    Animate().ResizeTo(node(), {side, side}, kGatherSeconds);
    Animate().ColorTo(*image, LineColor::SunColor, kGatherSeconds).SetDelay(tintDelay);
    // The move alone is returned, so the second stage waits for it and not for the delayed tint.
    return Animate().MoveBy(node(), {0, rise}, kGatherSeconds);
}

void GameLine::FiboracciSpricalNormal(Vec2 target, bool isLast, float delay) {
    constexpr float kPathSeconds = 0.8f, kShrinkSeconds = 1, kArrivalDistance = 1.5f;
    // The path is computed here, after gathering, because it starts from where the ball is now.
    const std::vector<Vec2> path = Spiral(node().WorldPosition(), target, 8, 13);
    Trailing->SetActive(true);
    flight_ = Animate().Sequence().SetDelay(delay);
    flight_.Append(Animate().FollowWorldPath(node(), path, kPathSeconds, PathShape::Smooth).SetEase(Ease::InQuad));
    flight_.Join(Animate().ScaleTo(image->node(), kScaleAtSun, kShrinkSeconds).SetEase(Ease::InQuad));
    ArriveWithin(kArrivalDistance, target, [this, isLast] {
        LightEffect();
        // The trail needs no call of its own here, since `LightEffect` closes it when the flash
        // ends.
        Vanish();
        LinesController::OnLineMoveOver(isLast);
    });
}

void GameLine::FiboracciSpricalTwist(Vec2 target, bool isLast) {
    const float seconds = rng().Range(0.5f, 1.5f);
    const float arrivalDistance = GameData::Theme() ? 1 : 1.2f;
    const std::vector<Vec2> path = Spiral(node().WorldPosition(), target, 5, 72);
    Trailing->SetActive(true);
    flight_ = Animate().Sequence();
    flight_.Append(Animate().FollowWorldPath(node(), path, seconds, PathShape::Smooth).SetEase(Ease::Linear));
    flight_.Join(Animate().ScaleTo(image->node(), kScaleAtSun, seconds).SetEase(Ease::Linear));
    ArriveWithin(arrivalDistance, target, [this, isLast] {
        VanishWithTrail();
        LinesController::OnLineMoveOver(isLast);
    });
}

// The curve runs to the target itself, so no distance is tested: the shrink lasts as long as the
// path, and its end counts as the arrival. These tweens are not kept in `flight_`; `Clear` stops
// them through the nodes.
void GameLine::BezierSpricalNewTheme(Vec2 target) {
    const float seconds = rng().Range(0.5f, 1.f);
    Trailing->SetActive(true);
    Animate().FollowWorldPath(node(), Swing(node().WorldPosition(), target), seconds).SetEase(Ease::Linear);
    Animate().ScaleTo(image->node(), kScaleAtSun, seconds).SetEase(Ease::InQuart).OnComplete([this] {
        VanishWithTrail();
        LinesController::OnLineMoveOverNewTheme(false);
    });
}

void GameLine::ArriveWithin(float distance, Vec2 target, std::function<void()> arrive) {
    // A spiral ends short of its target, so nearness usually decides, and the end of the sequence
    // covers a start from far away. In the normal flight, 16% of 6 units is 0.96, within the 1.5
    // allowed, but from 10 units the path ends 1.6 away.
    flight_.OnComplete(arrive).OnUpdate([=, this] {
        if (Distance(node().WorldPosition(), target) >= distance) return;
        // Stopped first, because `arrive` starts a new scaling of the image that the flight's own
        // shrink would fight.
        flight_.Kill();
        arrive();
    });
}

void GameLine::Vanish() { Animate().ScaleTo(image->node(), 0, kVanishSeconds); }

void GameLine::VanishWithTrail() {
    // The image is gone after 0.25 seconds, and the trail stays for as long again.
    CallLater("CloseParticle", kTrailLingerSeconds, &GameLine::CloseParticle);
    Vanish();
}

void GameLine::LightEffect() {
    Light->SetColor(image->GetColor());
    Light->node().SetScale(0).SetActive(true);
    Animate().FadeTo(*Light, 0, kFlashSeconds).SetEase(Ease::Linear);
    Animate().ScaleTo(Light->node(), 2, kFlashSeconds).OnComplete([this] {
        Light->node().SetActive(false);
        CloseParticle();
    });
}

}  // namespace lexmoor
