/*
 * Drives small effects, each started by its component's own lifecycle hook. Some hand a tween to
 * the engine and have no more to do; the birds, the clouds and the scrolling picture work from the
 * engine's clock in every update. The components don't call each other, so each can be changed by
 * itself.
 */
#include "shell/decor/Decorations.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "screens/home/HomeViewController.h"

namespace lexmoor {
namespace {

constexpr float kCloudFadeSeconds = 1;

}  // namespace

// One round is dark, fade up, light, fade down. The first fade starts from whatever alpha the
// image was given, the later ones from 0.
void TwinkleLight::OnStart() {
    const Handle image(node().Get<Image>());
    Animate()
        .Sequence()
        .AppendInterval(darkDuration)
        .Append(Animate().FadeTo(*image, targetAlpha, fadeDuration))
        .AppendInterval(lightDuration)
        .Append(Animate().FadeTo(*image, 0, fadeDuration))
        .SetDelay(startDelay)
        .SetLoops(kForever);
}

void DynamicBirdController::OnUpdate() {
    const double now = engine().Time().now;
    // The next time starts at 0, so the first update with a flock to send plays one. With an empty
    // crowd there is nothing to draw from, and the clock isn't moved on.
    if (now < nextPlayTime_ || crowd.empty()) return;
    // By default 33 s give or take a tenth, so 29.7 to 36.3 s.
    nextPlayTime_ = now + playInterval * (1 + random_.Range(-randomIntervalBiasWeight, randomIntervalBiasWeight));

    ParticleSystem& flock = *crowd[random_.IndexIn(crowd)];
    flock.Stop();
    flock.Play();
}

// Counted from the parent's middle: a cloud 200 wide in a parent 1000 wide is out of sight at 600.
float DynamicCloud::Reach() const { return (node().Parent()->Size().x + node().Size().x) / 2; }

void DynamicCloud::OnStart() {
    node().SetLocalPosition({cloudSpeedPercent_ > 0 ? -Reach() : Reach(), node().LocalPosition().y});
    startTime_ = engine().Time().now;

    const Handle image(node().Get<Image>());
    // The target alpha is read here, before the next line clears the image. In the other order the
    // cloud would fade to 0 and stay unseen.
    Animate().FadeTo(*image, image->Alpha(), kCloudFadeSeconds);
    image->SetAlpha(0);
}

void DynamicCloud::OnUpdate() {
    const FrameTime& time = engine().Time();
    if (time.now < startTime_ + kCloudFadeSeconds) return;

    Vec2 position = node().LocalPosition();
    // A speed of 0.05 in a parent 1000 wide makes 50 units a second, whatever the frame rate.
    position.x += node().Parent()->Size().x * cloudSpeedPercent_ * time.delta;
    // Each direction wraps at its own far edge. Without the test of the sign, a cloud that starts
    // at one edge could be thrown to the other.
    if (cloudSpeedPercent_ > 0 && position.x > Reach()) position.x = -Reach();
    if (cloudSpeedPercent_ < 0 && position.x < -Reach()) position.x = Reach();
    node().SetLocalPosition(position);
}

void WaterFallAdjust::OnStart() {
    constexpr float kSecondsPerUnit = 0.001f;
    constexpr Vec2 kDesign = Screen::kDesignSize;
    const Screen& screen = engine().screen();
    // A screen narrower than the design keeps the waterfall as it was placed.
    if (screen.Aspect() < kDesign.x / kDesign.y) return;

    const auto rescale = [&](Node& part) {
        // Touches the height alone: on a screen 1.5 times as wide as the design, y shrinks to two
        // thirds.
        part.SetLocalPosition(part.LocalPosition() * Vec2{1, kDesign.x / screen.size.x});
    };
    rescale(*sprayTrans);
    for (const auto& fall : waterfallTrans) {
        rescale(fall->node());
        fall->LengthenLives((kDesign.y - waterfallCanvas->SizeDelta().y) * kSecondsPerUnit);
    }
}

void ScrollImage::OnUpdate() {
    const double travelled = engine().Time().now * scrollSpeed;
    // Keeps the fraction of the way: 3 s at 0.5 is 1.5 pictures, so 0.5. `floor` also brings a
    // negative speed into the range from 0 to 1. The sum is done in double, as the clock keeps
    // growing.
    Change(offset_, static_cast<float>(travelled - std::floor(travelled)));
}

void ScrollImage::Paint(Painter& painter) const {
    if (!picture_) return;
    const Rect& rect = painter.NodeRect();
    const Brush brush{picture_, painter.Density(rect.Width() / picture_->Size().x), GetColor()};
    const auto strip = [this](float from, float to) {
        return isVertical ? Rect{{0, from}, {1, to}} : Rect{{from, 0}, {to, 1}};
    };
    const auto draw = [&](const Rect& place, const Rect& part) {
        painter.Quad(brush, Rect{rect.At(place.min), rect.At(place.max)}, part);
    };
    // Two pieces hide the seam. At an offset of 0.25 the first three quarters of the node show the
    // picture from 0.25 to 1, and the last quarter shows its beginning, 0 to 0.25.
    draw(strip(0, 1 - offset_), strip(offset_, 1));
    draw(strip(1 - offset_, 1), strip(0, offset_));
}

void RewardBtnScale::OnStart() {
    constexpr float kFirstBeatSeconds = 1, kRestSeconds = 2, kSwingSeconds = 0.15f, kBeatScale = 1.1f;
    // Four swings go up, down, up, down: two beats in 0.6 s. The count has to be even, or the
    // button would rest enlarged.
    Animate()
        .Sequence()
        .Append(Animate().ScaleTo(node(), kBeatScale, kSwingSeconds).SetLoops(4, LoopType::Yoyo))
        .AppendInterval(kRestSeconds)
        .SetDelay(kFirstBeatSeconds)
        .SetLoops(kForever);
}

void StarBtn::OnStart() {
    constexpr float kShrinkSeconds = 0.15f;
    // The home controller must have woken by now, as its `Instance` is null before that.
    HomeViewController::Instance()->onViewWillDisAppear.Add(this,
                                                            [this] { Animate().ScaleTo(node(), 0, kShrinkSeconds); });
}

void DontDestroyOnLoad::OnStart() { node().SetParent(engine().KeptRoot()); }

}  // namespace lexmoor
