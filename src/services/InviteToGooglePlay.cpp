/*
 * Opens store pages, for the game itself or for the app id named by the configured update.
 */
#include "services/InviteToGooglePlay.h"

#include <algorithm>

#include "data/GameConfig.h"
#include "platform/Intents.h"

namespace lexmoor {
namespace {

bool IsAppId(std::string_view id) {
    // The characters allowed leave out '&', '?', '/' and '%', so an id cannot change the rest of
    // the address it is appended to.
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

void OpenStorePage(const std::string& appId) {
    // An update's id comes from the network.
    if (!IsAppId(appId)) return LogError("The store page was not opened: its app id is empty or has odd characters");
    Intents& intents = *platform().intents;
    intents.OpenUrl((intents.HasStoreApp() ? "market://details?id=" : platform().settings.storeUrl) + appId);
}

}  // namespace

// Both callers ask this first, which is why OpenStorePage can use the intents without a null test.
bool InviteToGooglePlay::HasStore() {
    const Intents* intents = platform().intents;
    return intents && (intents->HasStoreApp() || !platform().settings.storeUrl.empty());
}

void InviteToGooglePlay::rtUs() {
    if (HasStore()) OpenStorePage(platform().intents->PackageName());
}

void InviteToGooglePlay::Update() {
    if (HasStore()) OpenStorePage(GameConfig::config.Update.NewAppID);
}

}  // namespace lexmoor
