#pragma once

#include "app/Options.h"
#include "support/LoopbackServer.h"

namespace lexmoor {

/// Serves the packaged configuration, with an update for players of this version that is shown `remindTimes` times,
/// and points the game's `config_host` at it.
void ServeUpdate(LoopbackServer& server, Options& options, int remindTimes, const std::string& newAppId);

}  // namespace lexmoor
