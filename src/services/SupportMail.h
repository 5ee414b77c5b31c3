#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace lexmoor {

/// Takes the screenshot for a mail to support, and writes that mail.
class SupportMail : public Component {
public:
    using Callback = std::function<void()>;

    /// False without a `support_address` setting. A link to support is then not to be shown.
    static bool HasAddress();
    /// Opens the settings page's mail, with the last screenshot and the facts about the device and the player's
    /// progress.
    static void Send();
    /// The same for a player who has given a poor rating.
    static void SendFeedback();

    /// Replaces the screenshot at the end of this frame. Each callback may be empty, and runs once. The last runs when
    /// the file is there, or when it has been waited for long enough.
    void TakeScreenShot(Callback before, Callback after, Callback afterFileCreate);

private:
    Routine Capture();

    std::vector<Callback> beforeScreenShot_;
    std::vector<Callback> afterScreenShot_;
    std::vector<Callback> afterScreenShotFileCreate_;
};

}  // namespace lexmoor
