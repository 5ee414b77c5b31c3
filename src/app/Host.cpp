/*
 * Opens the desktop services in member order and publishes their addresses through services_, so
 * whatever uses that platform must end before the Host does.
 */
#include "app/Host.h"

namespace lexmoor {

Host::Host(const Options& options, std::optional<LogLevel> leastOnConsole, LogSink::Writer logObserver)
    : lock_(options.dataFolder),
      dataFolder_(options.dataFolder),
      logFile_(dataFolder_.PathOf("lexmoor.log"), leastOnConsole),
      logSink_([this, logObserver](LogLevel level, std::string_view line) {
          logFile_.Write(level, line);
          if (logObserver) logObserver(level, line);
      }),
      preferences_(options.dataFolder),
      resources_(options.resourcesFolder),
      shaper_(options.resourcesFolder) {
    services_.textShaper = &shaper_;
    services_.preferences = &preferences_;
    services_.resources = &resources_;
    services_.dataFolder = &dataFolder_;
    services_.http = &http_;
    services_.workers = &workers_;
    services_.settings = options.settings;
    // The chosen preferences are copied in because options is only a reference, while this
    // function can be called again after the constructor has returned.
    services_.afterFirstInstall = [this, chosen = options.prefs] {
        for (const auto& [key, value] : chosen) preferences_.SetInt(key, value);
    };
    services_.afterFirstInstall();
}

}  // namespace lexmoor
