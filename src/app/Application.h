#pragma once

#include <functional>

#include "engine/Engine.h"
#include "platform/standin/StandIns.h"

namespace lexmoor {

class AdOverlay;

/// Registers the scenes and loads the first.
using GameEntry = std::function<void(Engine&)>;

/// One run of the game, in a window or under the driver. It completes the platform with the stand-in services, and
/// keeps the engine paused while the game is minimised or behind an ad.
class Application {
public:
    explicit Application(Platform& platform);
    /// Background jobs end before the game whose state they use.
    ~Application();

    Engine& engine() { return engine_; }

    /// Before every frame, and just as often while the engine is paused: an ad is drawn and touched all the same.
    void PollServices();
    bool IsMinimised() const { return minimised_; }
    void SetMinimised(bool minimised);
    /// Closes the ad that covers the game, if there is one.
    void PressBack();

private:
    void PresentAds(PlaceholderAds& ads);

    Platform& platform_;
    StandIns standIns_;
    Engine engine_;
    Handle<AdOverlay> adOverlay_;
    bool minimised_ = false;
    bool behindAd_ = false;
};

}  // namespace lexmoor
