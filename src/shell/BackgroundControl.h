#pragma once

#include <string>

#include "data/Singletons.h"
#include "engine/tween/Tween.h"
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

    /// How far the picture is out of focus: 0 is sharp, and each step spreads a point over a bell of two canvas
    /// units' deviation. An out-of-focus copy of the picture on show is made when first asked for, shown over it as
    /// strongly as the amount asks, and let go when the picture is sharp again or changes. What moves over it stays
    /// sharp.
    float Blur() const { return blur_; }
    void SetBlur(float amount);
    Tween BlurTo(float amount, float seconds);
    /// The out-of-focus copy that is held, if any.
    const PictureRef& BlurredPicture() const;

private:
    void OnWake() override { BecomeInstance(); }
    void Show(const std::string& name);
    void DissolveFrom(const PictureRef& previous);
    /// Lets go of a copy that was made for another greatest amount than `most`.
    void AimBlur(float most);
    void ShowBlur(float amount);
    void LetGoOfBlur();

    std::string lastSeriesName_;
    Handle<Node> lastSeriesBackgroundObject_;
    float blur_ = 0;
    /// How far out of focus the copy is: the most the amount is heading for.
    float blurredCopyAmount_ = 0;
    Handle<Image> blurredCopy_;
    Tween blurTween_;
};

}  // namespace lexmoor
