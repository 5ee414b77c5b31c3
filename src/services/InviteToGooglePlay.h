#pragma once

namespace lexmoor {

/// Opens store pages: in the store's own app where there is one, else on the web.
struct InviteToGooglePlay {
    /// False with neither a store app nor a `store_url` setting. A link to the store is then not to be shown.
    static bool HasStore();
    /// The game's own page, for a rating.
    static void rtUs();
    /// The page of the app that the configuration's update names.
    static void Update();
};

}  // namespace lexmoor
