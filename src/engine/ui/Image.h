#pragma once

#include <string_view>

#include "engine/ui/Graphic.h"
#include "platform/Picture.h"

namespace lexmoor {

struct Brush;

/// A radius that makes a capsule of any rectangle, and a circle of a square.
inline constexpr float kFullyRound = 1e6f;

enum class ImageFit {
    Stretch,  ///< Sliced, when the picture has borders.
    Contain,
    Cover,
};

enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

/// Fills its node with a tinted picture or, without one, with a plain rounded rectangle.
class Image : public Graphic {
public:
    explicit Image(PictureRef picture = nullptr, Color color = kWhite) : Graphic(color), picture_(std::move(picture)) {}
    Image(Color color, float cornerRadius) : Graphic(color), cornerRadius_(cornerRadius) {}

    const PictureRef& GetPicture() const { return picture_; }
    Image& SetPicture(PictureRef picture);
    /// On a picture this crops it to cover the node.
    Image& SetCornerRadius(float radius);
    Image& SetFit(ImageFit fit);
    /// Of a sliced picture's borders. They also shrink by themselves to fit the node.
    Image& SetBorderScale(float scale);
    /// Adds its light to what is behind instead of covering it.
    Image& SetAdditive(bool additive);
    float FillAmount() const { return fillAmount_; }
    /// Shows only a share of the image. A sliced or rounded one keeps both its ends.
    Image& SetFillAmount(float amount);
    Image& SetFillFrom(FillFrom from);

    void Paint(Painter& painter) const override;

private:
    Rect FilledPart() const;
    Rect FilledRect(const Rect& rect) const;
    void PaintSliced(Painter& painter) const;
    void PaintWhole(Painter& painter, const PictureRef& picture) const;
    void PaintSector(Painter& painter, const Brush& brush, const Rect& rect) const;
    const PictureRef& Rounded(Vec2 size) const;

    PictureRef picture_;
    mutable PictureRef rounded_;
    float cornerRadius_ = 0;
    float borderScale_ = 1;
    float fillAmount_ = 1;
    FillFrom fillFrom_ = FillFrom::Left;
    ImageFit fit_ = ImageFit::Stretch;
    bool additive_ = false;
};

/// A packaged picture, such as "Sprites/coin". A missing one is logged and null.
PictureRef LoadPicture(std::string_view path);

}  // namespace lexmoor
