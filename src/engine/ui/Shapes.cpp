/*
 * Pictures that compute their pixels when Rasterize is called: discs for slicing, rounded crops,
 * blurs and sheets with holes. Rounded shapes share one path, in which a signed distance becomes a
 * coverage and Mask fades the pixels by it. The wrapping pictures hold their source and rasterise
 * it at a density worked out from the one they are asked for.
 */
#include "engine/ui/Shapes.h"

#include <map>

#include "platform/Pixels.h"

namespace lexmoor {
namespace {

/// Negative inside a rounded rectangle about the origin.
float DistanceToRoundedRect(Vec2 point, Vec2 size, float radius) {
    // Below, x and y are measured from the centre of the corner's circle. For size 100x40 and
    // radius 10, the point (48, 18) gives 8 and 8, so it is 11.3 - 10 = 1.3 outside.
    radius = std::min({radius, size.x / 2, size.y / 2});
    const float x = std::abs(point.x) - size.x / 2 + radius, y = std::abs(point.y) - size.y / 2 + radius;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

// A ramp one pixel wide: half on the edge, full from half a pixel inside.
float Coverage(float distanceInPixels) { return std::clamp(0.5f - distanceInPixels, 0.f, 1.f); }

uint32_t Faded(uint32_t pixel, float share) {
    const auto factor = static_cast<uint32_t>(share * 256);
    // Handles two channels at a time, with 8 bits of room above each. The factor is at most 256,
    // so for a share from 0 to 1 no channel spills into the next, and a share of 1 leaves the
    // pixel as it was. Alpha fades with the colours, as premultiplied pixels need.
    return ((pixel & 0xff00ff) * factor >> 8 & 0xff00ff) | ((pixel >> 8 & 0xff00ff) * factor & 0xff00ff00);
}

Bitmap WhiteBitmap(Vec2 size) {
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xffffffff)};
}

/// Fades each pixel in `region` by `share` of its middle.
void Mask(Bitmap& bitmap, const Rect& region, const auto& share) {
    // Clipping keeps the indices inside the bitmap, whatever region the caller gives. Pixels only
    // partly in the region are included.
    const Rect inside = region.Intersection({{}, {bitmap.width, bitmap.height}});
    for (int y = static_cast<int>(inside.min.y); y < inside.max.y; ++y) {
        for (int x = static_cast<int>(inside.min.x); x < inside.max.x; ++x) {
            uint32_t& pixel = bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x];
            pixel = Faded(pixel, share(Vec2{x + 0.5f, y + 0.5f}));
        }
    }
}

void RoundCorners(Bitmap& bitmap, float margin, float radius) {
    const Rect whole{{}, {bitmap.width, bitmap.height}};
    const Vec2 size = whole.Grown(-margin).Size();
    Mask(bitmap, whole, [&](Vec2 p) { return Coverage(DistanceToRoundedRect(p - whole.Centre(), size, radius)); });
}

class DiscPicture : public Picture {
public:
    explicit DiscPicture(int radius) : radius_(static_cast<float>(radius)) {}

    Vec2 Size() const override { return Vec2{2, 2} * (radius_ + kDiscMargin); }
    // The borders meet in the middle, so a sliced disc stretches just its centre lines.
    Insets Border() const override { return Insets::All(radius_ + kDiscMargin); }
    // The density is ignored, since one unit of a disc is one pixel.
    Bitmap Rasterize(float) const override {
        Bitmap bitmap = WhiteBitmap(Size());
        RoundCorners(bitmap, kDiscMargin, radius_);
        // Slicing stretches the middle rows and columns into straight edges, which must be solid.
        const int middle = bitmap.width / 2;
        // The width is even, so the centre falls between two lines and both are filled. Without
        // this, the outermost pixel of a radius 4 disc would have a coverage of only 0.96 there.
        for (int along = kDiscMargin; along < bitmap.width - kDiscMargin; ++along) {
            for (const int across : {middle - 1, middle}) {
                bitmap.pixels[across * bitmap.width + along] = bitmap.pixels[along * bitmap.width + across] =
                    0xffffffff;
            }
        }
        return bitmap;
    }

private:
    float radius_;
};

class RoundedCropPicture : public Picture {
public:
    RoundedCropPicture(PictureRef source, Vec2 size, float radius)
        : source_(std::move(source)), size_(size), radius_(radius) {}

    Vec2 Size() const override { return size_; }
    Bitmap Rasterize(float pixelsPerUnit) const override {
        // The scale at which the source just covers the crop: 400x200 over 100x100 gives 0.5, so
        // the source comes out at 200x100 for a density of 1, and 50 pixels go from each side.
        const float cover = std::max(size_.x / source_->Size().x, size_.y / source_->Size().y);
        const Bitmap source = source_->Rasterize(pixelsPerUnit * cover);
        if (source.pixels.empty()) return source;

        // Taken from the bitmap that came back rather than the density asked for. The smaller
        // ratio keeps the crop within the source, which the row copies rely on.
        const float density = std::min(source.width / size_.x, source.height / size_.y);
        Bitmap crop = WhiteBitmap(size_ * density);
        const int left = (source.width - crop.width) / 2, top = (source.height - crop.height) / 2;
        for (int y = 0; y < crop.height; ++y) {
            std::copy_n(&source.pixels[(top + y) * source.width + left], crop.width, &crop.pixels[y * crop.width]);
        }
        RoundCorners(crop, 0, radius_ * density);
        return crop;
    }

private:
    PictureRef source_;
    Vec2 size_;
    float radius_;
};

class BlurredPicture : public Picture {
public:
    BlurredPicture(PictureRef source, float deviation) : source_(std::move(source)), deviation_(deviation) {}

    Vec2 Size() const override { return source_->Size(); }
    Bitmap Rasterize(float pixelsPerUnit) const override {
        // Enough pixels for the bell to stay smooth when stretched back; the work falls with their square.
        constexpr float kDeviationPixels = 2;
        // A deviation of 10 needs only 0.2 pixels a unit, so a picture 200 wide is blurred at 40
        // pixels. The lower bound avoids dividing by zero when there is no blur.
        const Vec2 size = Size() * std::min(pixelsPerUnit, kDeviationPixels / std::max(deviation_, 1e-3f));
        Bitmap bitmap = source_->Rasterize(size.x / Size().x);
        if (bitmap.pixels.empty()) return bitmap;
        bitmap = Shrink(std::move(bitmap), std::lround(size.x), std::lround(size.y));
        // Converts the deviation to pixels by the bitmap's real width, after shrinking.
        Blur(bitmap, deviation_ * bitmap.width / Size().x, BeyondEdges::Ignored);
        return bitmap;
    }

private:
    PictureRef source_;
    float deviation_;
};

class SheetPicture : public Picture {
public:
    SheetPicture(const Rect& area, std::vector<Hole> holes) : area_(area), holes_(std::move(holes)) {}

    Vec2 Size() const override { return area_.Size(); }
    Bitmap Rasterize(float pixelsPerUnit) const override {
        constexpr float kEdgePixels = 2;
        Bitmap bitmap = WhiteBitmap(Size() * pixelsPerUnit);
        const Vec2 scale{bitmap.width / area_.Width(), -bitmap.height / area_.Height()};
        // Takes the area's top left corner to pixel (0, 0), with y turned to run down.
        const Affine areaToPixels = Affine::From(-area_.At({0, 1}) * scale, 0, scale);
        for (const Hole& hole : holes_) {
            const Affine toPixels = areaToPixels * Affine::From(hole.centre, hole.degrees, {1, 1});
            const Affine toHole = toPixels.Inverse();
            // Fading multiplies, so overlapping holes stay open. The region is grown because the
            // soft edge reaches one pixel beyond the hole.
            Mask(bitmap, toPixels.Bounds(Rect::Around({}, hole.size)).Grown(kEdgePixels), [&](Vec2 pixel) {
                const float distance = DistanceToRoundedRect(toHole.Point(pixel), hole.size, hole.radius);
                return 1 - Coverage(distance * pixelsPerUnit / kEdgePixels);
            });
        }
        return bitmap;
    }

private:
    Rect area_;
    std::vector<Hole> holes_;
};

}  // namespace

// One picture for each radius, so that shapes of equal radius can share a batch. Map entries do
// not move, so the reference stays good as further radii are added.
const PictureRef& Disc(int pixelRadius) {
    static std::map<int, PictureRef> discs;
    PictureRef& disc = discs[pixelRadius];
    if (!disc) disc = std::make_shared<DiscPicture>(pixelRadius);
    return disc;
}

// Makes a new picture on each call, unlike Disc; keep the result to reuse it.
PictureRef RoundedCrop(PictureRef picture, Vec2 size, float radius) {
    return std::make_shared<RoundedCropPicture>(std::move(picture), size, radius);
}

PictureRef Blurred(PictureRef picture, float deviation) {
    return std::make_shared<BlurredPicture>(std::move(picture), deviation);
}

PictureRef SheetWithHoles(const Rect& area, std::vector<Hole> holes) {
    return std::make_shared<SheetPicture>(area, std::move(holes));
}

}  // namespace lexmoor
