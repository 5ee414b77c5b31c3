#pragma once

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace lexmoor {

class Audio;
class Clock;
class DataFolder;
class Http;
class Renderer;
class Resources;
class TextShaper;
class Workers;

/// Everything outside the game, as one port supplies it. Whoever fills this in owns the services and outlives the
/// engine.
struct Platform {
    Renderer* renderer = nullptr;
    TextShaper* textShaper = nullptr;
    Audio* audio = nullptr;
    Preferences* preferences = nullptr;
    Resources* resources = nullptr;
    DataFolder* dataFolder = nullptr;
    Http* http = nullptr;
    Clock* clock = nullptr;
    Workers* workers = nullptr;
    Random random;
    Device device;
    Settings settings;
};

/// Makes a platform the one that `platform()` answers, for as long as this lives.
class PlatformScope {
public:
    explicit PlatformScope(Platform& platform);
    ~PlatformScope();
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

private:
    Platform* previous_;
};

Platform& platform();
inline Preferences& prefs() { return *platform().preferences; }
inline Random& rng() { return platform().random; }

}  // namespace lexmoor
