#pragma once

#include <functional>

#include "engine/Engine.h"

namespace lexmoor {

/// Registers the scenes and loads the first.
using GameEntry = std::function<void(Engine&)>;

/// One run of the game on a complete platform, in a window or under the driver.
class Application {
public:
    explicit Application(Platform& platform) : platform_(platform), engine_(platform) {}
    /// Background jobs end before the game whose state they use.
    ~Application();

    Engine& engine() { return engine_; }

private:
    Platform& platform_;
    Engine engine_;
};

}  // namespace lexmoor
