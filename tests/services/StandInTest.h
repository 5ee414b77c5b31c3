#pragma once

#include <gmock/gmock.h>

#include "platform/standin/StandIns.h"
#include "support/EngineTest.h"

namespace lexmoor {

/// An engine whose platform has the stand-in services, writing to `journal`.
class StandInTest : public EngineTest {
public:
    StandIns standIns{services};
};

}  // namespace lexmoor
