#pragma once

#include "app/Options.h"
#include "platform/Platform.h"
#include "platform/Workers.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/LogFile.h"
#include "platform/desktop/resources/ResourceFolder.h"
#include "platform/desktop/store/FolderLock.h"
#include "platform/desktop/store/SqlitePreferences.h"
#include "platform/desktop/text/PangoShaper.h"

namespace lexmoor {

/// The part of the platform that is the same in a window and under the driver.
class Host {
public:
    /// Throws std::runtime_error when the data folder is in use, or the store or the fonts cannot be read.
    Host(const Options& options, std::optional<LogLevel> leastOnConsole, LogSink::Writer logObserver = {});

    /// The renderer, the audio, the clock, the device and the seed are the caller's to fill in.
    Platform& services() { return services_; }
    CurlHttp& http() { return http_; }

private:
    // In this order: a second game must not touch the log, and the store has things to say while it opens.
    FolderLock lock_;
    DiskFolder dataFolder_;
    LogFile logFile_;
    LogSink logSink_;
    SqlitePreferences preferences_;
    ResourceFolder resources_;
    PangoShaper shaper_;
    CurlHttp http_;
    Platform services_;
    Workers workers_;
};

}  // namespace lexmoor
