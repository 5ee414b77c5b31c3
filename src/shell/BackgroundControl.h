#pragma once

#include <string>

#include "data/Singletons.h"
#include "platform/Picture.h"

namespace lexmoor {

class Image;

/// Shows the picture of the series in play, with its clouds, birds or petals where it has any.
class BackgroundControl : public SingleInstance<BackgroundControl> {
public:
    /// With a background's name after it, the template of what moves over that picture.
    static constexpr const char* kTemplateFolder = "DynamicBG/Prefabs/";

    Handle<Image> backgroundImage;

    /// While the background is in view, a new picture dissolves in.
    void SetBackgrounImage();
    static PictureRef StillPicture(std::string_view name);

private:
    void OnWake() override { BecomeInstance(); }
    void Show(const std::string& name);
    void DissolveFrom(const PictureRef& previous);

    std::string lastSeriesName_;
    Handle<Node> lastSeriesBackgroundObject_;
};

}  // namespace lexmoor
