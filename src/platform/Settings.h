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

    // What the ad and analytics networks know the game by. None of these is ever logged. Lists are comma-separated.
    std::string publisherDomain;
    std::string adUnitPrefix = "pub-";  ///< A direct unit is this, the publisher id, a slash and the unit's number.
    std::string publisherId = "5072916483025174";
    std::string rewardUnit = "8730251496";
    std::string appOpenUnit = "9461702358";
    std::string highBannerUnit = "2097364815";
    std::string lowBannerUnit = "4812903657";
    std::string mediatedBannerUnit = "9b3f1e07d28c5a64";
    std::string mediatedInterstitialUnit = "5e0a7d3b91f6c248";
    std::string mediatedRewardUnit = "a82d5c1e07b9f36e";
    std::string adTestDevices =
        "A8C3F25B7D9E0146FA2B8C7D3E5E7B12,C0B7E4A29F1D8365E7A0C4B19D2F6E58,"
        "a1c7e3f9-2d84-4b6e-8c27-7c31e8d4b290,7a5a4e25-1f09-6b1c-d7d4-0d13e3f1a697";
    std::string analyticsKey = "R7WT2XPM9KC4HB6JV1NZ";
    std::string attributionTokens = "z4hm1y,t2r8wd,k7ud5r,w3pf8n,vx7kqa,b6jy2u,q9zn4e";  ///< One a milestone, in order.
};

}  // namespace lexmoor
