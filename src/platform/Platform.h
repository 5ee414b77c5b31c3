#pragma once

#include <functional>

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace lexmoor {

class AdSdk;
class Analytics;
class AppOpenAds;
class Audio;
class Clock;
class DataFolder;
class Http;
class Intents;
struct Journal;
class Notifications;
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
    // A port may lack any of these five, and the game then does without.
    AdSdk* adSdk = nullptr;
    AppOpenAds* appOpenAds = nullptr;
    Analytics* analytics = nullptr;
    Notifications* notifications = nullptr;
    Intents* intents = nullptr;
    /// Null in the real game. When there is one, the stand-in services write to it in place of reaching outside.
    Journal* journal = nullptr;
    Random random;
    Device device;
    Settings settings;
    /// The game calls this once a first start has written its defaults, so that whoever started it can override them.
    std::function<void()> afterFirstInstall = [] {};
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
