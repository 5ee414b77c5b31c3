#pragma once

#include <chrono>
#include <string>

#include "platform/Color.h"

namespace lexmoor {

/// Shown with the game's icon.
struct Notification {
    std::string title;
    std::string text;
    Color accent;
    std::string smallIcon;
};

/// Notices that the system shows while the game is in the background.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Answers an id above 0.
    virtual int Schedule(std::chrono::milliseconds delay, Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void ClearShown() = 0;
};

}  // namespace lexmoor
