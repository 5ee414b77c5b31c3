#pragma once

#include "engine/Event.h"

namespace lexmoor {

/// Carries the app-open ad's news to the loading screen.
struct ShareEvent {
    static inline Event<> OnOpenAdLoaded;
    static inline Event<> OnOpenAdShow;
    static inline Event<> OnOpenAdClose;
};

}  // namespace lexmoor
