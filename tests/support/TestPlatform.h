#pragma once

#include "platform/Journal.h"
#include "platform/Platform.h"
#include "platform/TextShaper.h"
#include "platform/Workers.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/video/OffscreenRenderer.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/SimulatedClock.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"
#include "support/TestResources.h"

namespace lexmoor {

/// A whole platform with nothing shown, heard or kept: preferences in memory, a clock that stands at 9:00 on
/// 14 March 2026 until it is moved, and the real text layout, resources and HTTP.
struct TestPlatform {
    explicit TestPlatform(Vec2 screenSize = {540, 960});

    CapturedLog log;
    TempFolder folder;
    DiskFolder dataFolder{folder.Path()};
    Preferences preferences;
    SimulatedClock clock;
    RecordingAudio audio{clock};
    TestResources resources;
    OffscreenRenderer renderer;
    CurlHttp http;
    Journal journal;
    Platform services;
    Workers workers;  ///< Last, because its jobs may use the rest.
};

/// One shaper for the whole process, because reading the fonts takes longer than most tests.
TextShaper& SharedShaper();

}  // namespace lexmoor
