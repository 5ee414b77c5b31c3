/*
 * Implements Clock with the system's time and time zone.
 */
#pragma once

#include "platform/Clock.h"

namespace lexmoor {

class SystemClock : public Clock {
public:
    LocalTime Now() const override;
};

}  // namespace lexmoor
