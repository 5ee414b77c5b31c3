#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "platform/Picture.h"
#include "platform/Random.h"

// Small things that run by themselves and make a picture or a button feel alive.

namespace lexmoor {

class ParticleSystem;

/// Fades its node's image in and out, for ever.
class TwinkleLight : public Component {
public:
    float startDelay = 0;
    float lightDuration = 0;
    float darkDuration = 0;
    float fadeDuration = 1;
    float targetAlpha = 1;

private:
    void OnStart() override;
};

/// Sends one of its flocks across at once, and another every so often.
class DynamicBirdController : public Component {
public:
    std::vector<Handle<ParticleSystem>> crowd;
    float playInterval = 33;
    /// The share by which an interval may be longer or shorter.
    float randomIntervalBiasWeight = 0.1f;

private:
    void OnUpdate() override;

    double nextPlayTime_ = 0;
    /// Its own generator, so that a decoration never changes the game's draws.
    Random random_;
};

/// Drifts its node across the parent, from just outside one edge, over and over. The image fades in to its own colour.
class DynamicCloud : public Component {
public:
    /// Parent widths a second; negative goes left.
    explicit DynamicCloud(float cloudSpeedPercent) : cloudSpeedPercent_(cloudSpeedPercent) {}

private:
    void OnStart() override;
    void OnUpdate() override;
    /// How far from the middle the cloud is just out of sight.
    float Reach() const;

    float cloudSpeedPercent_;
    double startTime_ = 0;
};

/// Fits a waterfall that was placed for 9:16 to a wider screen.
class WaterFallAdjust : public Component {
public:
    Handle<Node> sprayTrans;
    std::vector<Handle<ParticleSystem>> waterfallTrans;
    Handle<Node> waterfallCanvas;

private:
    void OnStart() override;
};

/// A picture that slides through its node without end.
class ScrollImage : public Graphic {
public:
    explicit ScrollImage(PictureRef picture) : picture_(std::move(picture)) {}

    bool isVertical = false;
    /// Whole pictures a second.
    float scrollSpeed = 0.5f;

    void Paint(Painter& painter) const override;

private:
    void OnUpdate() override;

    PictureRef picture_;
    float offset_ = 0;
};

/// Beats twice, rests, and beats again.
class RewardBtnScale : public Component {
    void OnStart() override;
};

/// Shrinks away when the home screen goes.
class StarBtn : public Component {
    void OnStart() override;
};

class AutoDestroyOnDisable : public Component {
    void OnDisable() override { node().Destroy(); }
};

class DontDestroyOnLoad : public Component {
    void OnStart() override;
};

}  // namespace lexmoor
