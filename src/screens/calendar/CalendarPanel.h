#pragma once

#include "engine/Component.h"

namespace lexmoor {

class CompleteStar;

/// The month of daily challenges.
class CalendarPanel : public Component {
public:
    /// The star that the player brings from the level-complete screen, until it has landed on today.
    static inline Handle<CompleteStar> Star;
};

}  // namespace lexmoor
