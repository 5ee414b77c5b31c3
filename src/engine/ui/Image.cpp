/*
 * Draws a node's picture or plain rectangle, cut down to the fill amount. Paint chooses one way: a
 * rounded rectangle without a picture, a cached crop for a picture with rounded corners, slices
 * for a stretched one with borders, and the whole picture otherwise. The setters go through
 * Change, which redraws only for a new value; a new picture or radius also drops the crop.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"
#include "engine/ui/Shapes.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Resources.h"

namespace lexmoor {

PictureRef LoadPicture(std::string_view path) {
    PictureRef picture = platform().resources->LoadPicture(path);
    if (!picture) LogError("There is no picture \"{0}\"", path);
    return picture;
}

Image& Image::SetPicture(PictureRef picture) {
    if (Change(picture_, std::move(picture))) rounded_ = nullptr;
    return *this;
}

Image& Image::SetCornerRadius(float radius) {
    if (Change(cornerRadius_, radius)) rounded_ = nullptr;
    return *this;
}

Image& Image::SetFit(ImageFit fit) {
    Change(fit_, fit);
    return *this;
}

Image& Image::SetBorderScale(float scale) {
    Change(borderScale_, scale);
    return *this;
}

Image& Image::SetAdditive(bool additive) {
    Change(additive_, additive);
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // The clamp keeps FilledPart inside the unit square and lets Paint test for exactly 0.
    Change(fillAmount_, std::clamp(amount, 0.f, 1.f));
    return *this;
}

Image& Image::SetFillFrom(FillFrom from) {
    Change(fillFrom_, from);
    return *this;
}

void Image::Paint(Painter& painter) const {
    const Rect& rect = painter.NodeRect();
    if (rect.IsEmpty() || fillAmount_ == 0 || Alpha() <= 0) return;
    if (!picture_) return painter.RoundedRect(FilledRect(rect), cornerRadius_, GetColor());
    if (cornerRadius_ > 0) return PaintWhole(painter, Rounded(rect.Size()));
    if (fit_ == ImageFit::Stretch && picture_->Border() != Insets()) return PaintSliced(painter);
    PaintWhole(painter, picture_);
}

// Answers in shares of the rectangle, with y growing upwards: 0.25 from the right is x 0.75 to 1.
// A clockwise fill is no rectangle, so it gets the whole here, and PaintWhole sends it on to
// PaintSector.
Rect Image::FilledPart() const {
    switch (fillFrom_) {
        case FillFrom::Left: return {{0, 0}, {fillAmount_, 1}};
        case FillFrom::Right: return {{1 - fillAmount_, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fillAmount_}};
        case FillFrom::Top: return {{0, 1 - fillAmount_}, {1, 1}};
        case FillFrom::Clockwise: break;
    }
    return Painter::kWholePicture;
}

Rect Image::FilledRect(const Rect& rect) const {
    const Rect part = FilledPart();
    return {rect.At(part.min), rect.At(part.max)};
}

void Image::PaintSliced(Painter& painter) const {
    const Rect rect = FilledRect(painter.NodeRect());
    const Insets border = picture_->Border();
    const Vec2 natural = picture_->Size();
    const Vec2 fixed{border.left + border.right, border.top + border.bottom};

    // A picture that is sliced one way only keeps its proportions the other way, so that a pill's ends stay round.
    float scale = fixed.y == 0 ? rect.Height() / natural.y : fixed.x == 0 ? rect.Width() / natural.x : borderScale_;
    // The borders must not outgrow the rectangle. A pill 40 high with ends of 20, drawn 80 high,
    // starts at scale 2; if the rectangle is only 60 wide, its 40 of borders bring that down to
    // 1.5.
    if (fixed.x > 0) scale = std::min(scale, rect.Width() / fixed.x);
    if (fixed.y > 0) scale = std::min(scale, rect.Height() / fixed.y);
    painter.Sliced({picture_, painter.Density(scale), GetColor(), additive_}, rect, scale);
}

void Image::PaintWhole(Painter& painter, const PictureRef& picture) const {
    Rect rect = painter.NodeRect();
    Rect part = Painter::kWholePicture;
    const Vec2 natural = picture->Size();
    const Vec2 stretch{rect.Width() / natural.x, rect.Height() / natural.y};
    // A 100 by 50 picture in a 100 by 100 node has stretches of 1 and 2. Contain takes 1 and draws
    // 100 by 50 in the middle; Cover takes 2 and shows the middle half of the picture's width.
    const float scale = fit_ == ImageFit::Contain ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
    if (fit_ == ImageFit::Contain) rect = Rect::Around(rect.Centre(), natural * scale);
    if (fit_ == ImageFit::Cover) part = Rect::Around(part.Centre(), stretch / scale);

    const Brush brush{picture, painter.Density(scale), GetColor(), additive_};
    if (fillFrom_ == FillFrom::Clockwise && fillAmount_ < 1) return PaintSector(painter, brush, rect);
    // Both are cut by the same share, so a partial fill hides some of the picture instead of
    // squeezing it.
    painter.Quad(brush, FilledRect(rect), FilledRect(part));
}

// One triangle for each eighth of a turn from the top: within an eighth the rim is a straight edge of the rectangle.
void Image::PaintSector(Painter& painter, const Brush& brush, const Rect& rect) const {
    // Goes from the centre at an angle to the edge of the unit square: 45 degrees reaches the
    // corner (1, 1), and 90 the middle of the right side.
    const auto rim = [](float degrees) {
        const Vec2 way = Vec2{0, 1}.Rotated(-degrees);
        return anchor::kCentre + way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
    };
    const float sweep = fillAmount_ * 360;
    // A fill of 0.3 sweeps 108 degrees in three pieces: 0 to 45, 45 to 90 and 90 to 108.
    for (float from = 0; from < sweep; from += 45) {
        const Vec2 start = rim(from), end = rim(std::min(from + 45, sweep));
        // Doubling the last corner turns the quad into a triangle.
        painter.Quad(brush, {rect.Centre(), rect.At(start), rect.At(end), rect.At(end)},
                     {anchor::kCentre, start, end, end});
    }
}

const PictureRef& Image::Rounded(Vec2 size) const {
    // The size is compared here because the node can be resized without any setter of this class
    // being called.
    if (!rounded_ || rounded_->Size() != size) rounded_ = RoundedCrop(picture_, size, cornerRadius_);
    return rounded_;
}

}  // namespace lexmoor
