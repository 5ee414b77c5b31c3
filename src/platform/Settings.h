#pragma once

#include <string>

namespace lexmoor {

/// What whoever installs or starts the game can choose. An empty address is never contacted.
struct Settings {
    std::string configHost;  ///< Scheme and host of the game server.
    std::string geolocationUrl;
    std::string probeUrl;
    std::string privacyUrl;
    std::string storeUrl;
    std::string supportAddress;
    std::string ads = "none";  ///< "none" or "placeholder".
    bool developer = false;
};

}  // namespace lexmoor
