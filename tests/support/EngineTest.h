#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestPlatform.h"

namespace lexmoor {

/// A test with a running engine and an empty scene. `engine()`, `prefs()` and `platform()` work, and the platform's
/// parts are members: `log`, `clock`, `audio`, `resources`, `journal`, `folder`.
class EngineTest : public testing::Test, public TestPlatform {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    explicit EngineTest(Vec2 screenSize = {540, 960});
    ~EngineTest() override;

    Node& scene() { return engine_->SceneRoot(); }

    /// Background jobs end before each frame, and the clock moves with the frames.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Presses at the first screen pixel, moves through the others and lifts at the last, with a frame after each.
    void Swipe(const std::vector<Vec2>& pixels);
    void Tap(Vec2 pixel) { Swipe({pixel}); }
    /// The screen pixel at a node's centre.
    Vec2 PixelOf(const Node& node) const;

    /// Ends the engine, which resets the game's static state, and makes a new one on the same platform.
    void Restart();

private:
    std::optional<Engine> engine_;
};

}  // namespace lexmoor
