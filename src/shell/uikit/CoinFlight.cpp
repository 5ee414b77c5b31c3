/*
 * Flies a staggered handful of coins along sampled curves. Launch asks aim for each coin's arc,
 * samples it and hands the points to MoveThrough, while a second sequence with the same delay
 * fades the image. All coins are created at once; only their tweens and sounds wait.
 */
#include "shell/uikit/CoinFlight.h"

#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "shell/sound/CoinSoundControl.h"
#include "shell/uikit/GUIBezierPathTool.h"

namespace lexmoor {
namespace {

constexpr float kFadeInShare = 0.8f;
constexpr float kLingerSeconds = 0.1f;
constexpr float kTowardsMidpoint = 0.6f;

}  // namespace

Arc Arc::Raised(Vec2 start, Vec2 end, float shareOfDistance) {
    // From (0, 0) to (10, 0) with a share of 0.5, the middle is (5, 0) raised by 5, so (5, 5).
    return {start, Lerp(start, end, 0.5f) + Vec2{0, Distance(start, end) * shareOfDistance}, end};
}

Arc Arc::ByLowerLeft(Vec2 start, Vec2 end) {
    const Rect box = Rect::Between(start, end);
    // For (0, 0) and (10, 10) the corner is (0, 0) and the centre (5, 5), so the middle is (3, 3).
    // ByUpperRight gives (7, 7).
    return {start, Lerp(box.min, box.Centre(), kTowardsMidpoint), end};
}

Arc Arc::ByUpperRight(Vec2 start, Vec2 end) {
    const Rect box = Rect::Between(start, end);
    return {start, Lerp(box.max, box.Centre(), kTowardsMidpoint), end};
}

std::vector<Vec2> Arc::Sample(int samplesPerSpan) const {
    return GUIBezierPathTool::bezierPathForPoints({start, middle, end}, samplesPerSpan);
}

Vec2 Scatter(float least, float most) { return {rng().Range(least, most), rng().Range(least, most)}; }

Tween MoveThrough(const Animator& animate, Node& node, std::vector<Vec2> points, float seconds) {
    const Tween moves = animate.Sequence().SetTarget(node);
    for (const Vec2 point : points) {
        // Three anchors at the default 5 samples give 10 points, so a flight of 0.5 seconds spends
        // 0.05 on each.
        moves.Append(animate.MoveWorldTo(node, point, seconds / points.size()).SetEase(Ease::Linear));
    }
    return moves;
}

void CoinFlight::Launch(Component& owner, Node& parent) const {
    const Animator animate = owner.Animate();
    for (int index = 0; index < count; ++index) {
        // At the default interval the fifth coin leaves after 4 * 0.02 = 0.08 seconds.
        const float delay = index * interval;
        const Handle<Node> coin = &parent.Instantiate(coinTemplate, "Coin").SetActive(true);

        // aim must be set, while onLanded may be empty. onLanded is copied into the callback, so
        // this CoinFlight need not outlive the call.
        MoveThrough(animate, *coin, aim(*coin).Sample(), seconds)
            .AppendCallback([index, landed = onLanded] {
                CoinSoundControl::Instance()->PlayCoinDoneSound(0);
                if (landed) landed(index);
            })
            .AppendInterval(kLingerSeconds)
            .SetDelay(delay)
            .OnKill([coin] {
                // The coin may have gone before its tween does, hence the test.
                if (coin) coin->Destroy();
            });
        CoinSoundControl::Instance()->PlayCoinSound(delay);

        Image& image = *Handle<Image>(coin->Get<Image>());
        animate.Sequence()
            .Append(animate.FadeTo(image, 1, seconds * kFadeInShare))
            .Append(animate.FadeTo(image, 0, seconds * (1 - kFadeInShare)))
            .SetDelay(delay);
    }
}

}  // namespace lexmoor
