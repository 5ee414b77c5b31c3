/*
 * Moves a whole engine forward by hand, one frame of a sixtieth of a second at a time. Wait, Swipe
 * and Step all end in the same loop, which lets background work finish before the clock and the
 * engine advance.
 */
#include "support/EngineTest.h"

#include "engine/PointerInput.h"

namespace lexmoor {

EngineTest::EngineTest(Vec2 screenSize) : TestPlatform(screenSize), engine_(std::in_place, services) {}

// Runs before the engine member is destroyed, so no job outlives the engine.
EngineTest::~EngineTest() { workers.AwaitIdle(); }

void EngineTest::Step(int frames) {
    constexpr std::chrono::duration<double> kFrame(1.0 / 60);
    for (; frames > 0; --frames) {
        workers.AwaitIdle();
        http.AwaitRequests(std::chrono::round<std::chrono::microseconds>(kFrame));
        clock.Advance(kFrame);
        engine_->Step(kFrameSeconds);
    }
}

// The small allowance keeps rounding errors from adding a frame: 0.15 s is 9 frames even if the
// division gives slightly more than 9.
void EngineTest::Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-2f))); }

void EngineTest::Swipe(const std::vector<Vec2>& pixels) {
    for (const Vec2& pixel : pixels) {
        &pixel == pixels.data() ? engine_->Pointer().Down(pixel) : engine_->Pointer().Move(pixel);
        Step();
    }
    engine_->Pointer().Up(pixels.back());
    Step();
}

Vec2 EngineTest::PixelOf(const Node& node) const {
    return engine_->screen().WorldToPixels().Point(node.WorldBounds().Centre());
}

void EngineTest::Restart() {
    workers.AwaitIdle();
    // Destroys the old engine before building the new one, so the two never exist together.
    engine_.emplace(services);
}

}  // namespace lexmoor
