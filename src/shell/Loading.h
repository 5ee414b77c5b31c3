#pragma once

#include <array>

#include "engine/Node.h"

namespace lexmoor {

class Image;

/// Starts the loading screen's waterfall, and measures its canvas for the banner.
class Loading : public Component {
public:
    Handle<Image> loadingprocess;
    Handle<Node> canvas;
    /// Up to 9:16, and for wider screens.
    std::array<Handle<Node>, 2> waterFall;

    /// From 0 to 1.
    void ondownload(float progress);
    void loadToHomeDelay();

private:
    void OnStart() override;
    void SetScreenSize();
};

}  // namespace lexmoor
