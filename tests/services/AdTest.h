#pragma once

#include <gmock/gmock.h>

#include "services/ScriptedSdk.h"
#include "support/EngineTest.h"

namespace lexmoor {

/// A base of its own, so that the SDK outlives the engine.
struct WithScriptedSdk {
    ScriptedSdk sdk;
};

class AdTest : public WithScriptedSdk, public EngineTest {
public:
    AdTest() { services.adSdk = &sdk; }

    /// Frames, with the SDK's thread catching up before each.
    void Run(float seconds) {
        for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
            sdk.AwaitIdle();
            Step();
        }
    }
};

}  // namespace lexmoor
