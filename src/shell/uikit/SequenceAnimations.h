#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"

// Components that play key frames. The "GameObject" ones are for animating another node than their own, which lets
// one node's activation play an animation on a second.

namespace lexmoor {

class CanvasGroup;
class Image;

struct GUIKeyFrame {
    Vec2 endValue;
    float duration = 0;
};

struct GUIAlpha {
    float endValue = 0;
    float duration = 0;
};

/// A curve with keys takes the place of the ease.
struct GUIAnchorMove {
    Vec2 endValue;
    float duration = 0;
    Ease ease = kDefaultEase;
    Curve curve;
};

enum class RotateMode { To, By };

struct GUIRotate {
    float rotateValue = 0;
    float duration = 0;
    RotateMode rotateMode = RotateMode::To;
    Ease ease = kDefaultEase;
    Curve curve;
};

/// Plays its frames as one sequence after a delay, once as it starts or each time it is enabled.
class SequenceAnimation : public Component {
public:
    float delay = 0;
    bool PlayOnEnable = false;
    /// Off, and without `PlayOnEnable`, it plays only when told to.
    bool PlayOnStart = true;
    /// Pauses for `interval` after the last frame, and plays `loops` times in all.
    bool isLoop = false;
    float interval = 0;
    int loops = kForever;
    LoopType loopType = LoopType::Restart;

    void Play();
    /// Jumps to the end, then runs `stopAction`.
    void Stop(std::function<void()> stopAction = nullptr);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() final;

    /// Before the delay.
    virtual void Prepare() {}
    virtual void AppendFrames(const Tween& sequence) = 0;
    /// What becomes of the sequence, and of the target, when the component is disabled.
    virtual void Interrupt(const Tween& sequence) { sequence.Kill(); }

private:
    void Schedule();

    Tween sq_;
};

/// A sequence animation of a node's rectangle.
template <class Frame>
class NodeAnimation : public SequenceAnimation {
public:
    std::vector<Frame> allSequence;
    /// Its own node when unset.
    Handle<Node> self;

protected:
    Node& Target() const { return self ? *self : node(); }
};

class GUIGameObjectAnchorMoveSequenceAnimation : public NodeAnimation<GUIAnchorMove> {
public:
    GUIGameObjectAnchorMoveSequenceAnimation() { loopType = LoopType::Yoyo; }

    /// Being disabled leaves the target at `completePosition`.
    bool setToCompletePosition = false;
    Vec2 completePosition;

protected:
    void AppendFrames(const Tween& sequence) override;
    void Interrupt(const Tween& sequence) override;
};

/// Also glides to `completePosition` when it has played to its end.
class GUIAnchorMoveSequenceAnimation : public GUIGameObjectAnchorMoveSequenceAnimation {
public:
    float completeDuration = 0.05f;

private:
    void AppendFrames(const Tween& sequence) override;
};

class GUIScaleSequenceAnimation : public NodeAnimation<GUIKeyFrame> {
public:
    /// Scales to `completeSequence` when it has played to its end.
    bool finishToCompleteRotate = false;
    GUIKeyFrame completeSequence;
    /// Begins at nothing rather than at the scale that the target had when this woke.
    bool startFromZero = false;

protected:
    void OnWake() override;
    void Prepare() override { Target().SetScale(originScale_); }
    void AppendFrames(const Tween& sequence) override;

private:
    Vec2 originScale_;
};

/// Jumps to its end when disabled, where the other stays as it is.
class GUIGameObjectScaleSequenceAnimation : public GUIScaleSequenceAnimation {
    void Interrupt(const Tween& sequence) override;
};

class GUIRotateSeqenceAnimation : public NodeAnimation<GUIRotate> {
public:
    /// Turns by `completeSequence` when it has played to its end.
    bool finishToCompleteRotate = false;
    GUIRotate completeSequence;
    /// Being disabled sets the target upright.
    bool startFromZero = false;

private:
    void AppendFrames(const Tween& sequence) override;
    void Interrupt(const Tween& sequence) override;
    Tween Turn(const GUIRotate& frame) const;
};

using GUIGameObjectRotateSeqenceAnimation = GUIRotateSeqenceAnimation;

/// Fades an image or a canvas group.
template <class Faded>
class AlphaAnimation : public SequenceAnimation {
public:
    std::vector<GUIAlpha> allSequence;
    /// That of its own node when unset.
    Handle<Faded> self;
    /// Begins at nothing rather than at the alpha that the target had when this woke.
    bool startFromZero = false;

    /// Jumps to the end, then fades out.
    void StopWithOriginAlpha(float time);

private:
    void OnWake() override;
    void AppendFrames(const Tween& sequence) override;

    float originAlpha_ = 0;
};

using GUIAlphaSeqenceAnimation = AlphaAnimation<Image>;
using GUIGameObjectAlphaSequenceAnimation = AlphaAnimation<Image>;
using GUIGameObjectFadeSequenceAnimation = AlphaAnimation<CanvasGroup>;

/// Plays any tween, at once, each time it is enabled, and kills it when it is disabled. The function keeps handles,
/// or references to nodes that outlive this one.
class TweenOnEnable : public Component {
public:
    explicit TweenOnEnable(std::function<Tween(const Animator&)> play) : play_(std::move(play)) {}

private:
    void OnEnable() override { playing_ = play_(Animate()); }
    void OnDisable() override { playing_.Kill(); }

    std::function<Tween(const Animator&)> play_;
    Tween playing_;
};

}  // namespace lexmoor
