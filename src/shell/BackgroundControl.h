#pragma once

#include <string>

#include "data/Singletons.h"

namespace lexmoor {

class Image;

/// Shows the picture of the series in play, with its clouds, birds or petals where it has any.
class BackgroundControl : public SingleInstance<BackgroundControl> {
public:
    /// With a background's name after it, the template of that background in motion.
    static constexpr const char* kTemplateFolder = "DynamicBG/Prefabs/";

    Handle<Image> backgroundImage;

    void SetBackgrounImage();

private:
    void OnWake() override { BecomeInstance(); }
    void Show(const std::string& name);
    void DissolveFrom(const std::string& name);

    std::string lastSeriesName_;
    Handle<Node> lastSeriesBackgroundObject_;
};

}  // namespace lexmoor
