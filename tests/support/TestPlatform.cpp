/*
 * Gathers the recording, in-memory and real services into one Platform for tests, and keeps a
 * single text shaper for the process.
 */
#include "support/TestPlatform.h"

#include "platform/desktop/Folders.h"
#include "platform/desktop/text/PangoShaper.h"

namespace lexmoor {
namespace {

struct ShaperOnDemand : TextShaper {
    std::shared_ptr<const TextLayout> LayOut(const TextRequest& request) override {
        // Built at the first layout request rather than at wiring, so a test that lays out no text
        // does not pay for the shaper.
        static PangoShaper shaper(DefaultResourcesFolder());
        return shaper.LayOut(request);
    }
};

}  // namespace

TestPlatform::TestPlatform(Vec2 screenSize) : clock(*ParseLocalTime("2026-03-14T09:00:00")), renderer(screenSize) {
    services.renderer = &renderer;
    services.textShaper = &SharedShaper();
    services.audio = &audio;
    services.preferences = &preferences;
    services.resources = &resources;
    services.dataFolder = &dataFolder;
    services.http = &http;
    services.clock = &clock;
    services.workers = &workers;
    services.journal = &journal;
    services.device.screenSize = screenSize;
}

TextShaper& SharedShaper() {
    static ShaperOnDemand shaper;
    return shaper;
}

}  // namespace lexmoor
