#include <gmock/gmock.h>

#include <cmath>
#include <ranges>

#include "platform/desktop/video/TextureCache.h"

namespace lexmoor {
namespace {

/// A white square that counts how often it is made into pixels.
class CountedSquare : public Picture {
public:
    explicit CountedSquare(float side) : side_(side) {}

    Vec2 Size() const override { return {side_, side_}; }
    Bitmap Rasterize(float pixelsPerUnit) const override {
        ++rasterized;
        const int side = std::lround(side_ * pixelsPerUnit);
        return {side, side, std::vector<uint32_t>(side * side, 0xffffffff)};
    }

    mutable int rasterized = 0;

private:
    float side_;
};

/// A cache on a renderer that draws into memory, so that no display is needed.
class TextureCacheTest : public testing::Test {
protected:
    /// Shows these in one frame.
    void Frame(const std::vector<std::shared_ptr<CountedSquare>>& shown) {
        for (const auto& picture : shown) ASSERT_NE(cache_.Get(picture, 1), nullptr);
        cache_.EndFrame();
    }

    /// Each is a quarter of the budget.
    static std::shared_ptr<CountedSquare> QuarterOfTheBudget() {
        return std::make_shared<CountedSquare>(std::sqrt(TextureCache::kMostUnseenBytes / 4 / sizeof(uint32_t)));
    }

private:
    Owned<SDL_Surface, SDL_FreeSurface> surface_{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    TextureCache cache_{renderer_.get()};
};

TEST_F(TextureCacheTest, KeepsWhatLeftTheScreenLastWithinItsBudget) {
    std::vector<std::shared_ptr<CountedSquare>> pictures;
    for (int i = 0; i < 6; ++i) pictures.push_back(QuarterOfTheBudget());
    // Each goes off the screen in turn, last made first, the first staying on: then five are unseen, one more than the
    // budget holds.
    for (const auto& picture : pictures | std::views::reverse) Frame({picture, pictures.front()});
    // However large, what is on show is kept.
    const auto huge = std::make_shared<CountedSquare>(std::sqrt(TextureCache::kMostUnseenBytes / sizeof(uint32_t)) * 2);
    Frame({huge, pictures.front()});
    Frame({huge});
    Frame(pictures);

    std::vector<int> rasterized;
    for (const auto& picture : pictures) rasterized.push_back(picture->rasterized);
    EXPECT_THAT(rasterized, testing::ElementsAre(1, 1, 1, 1, 2, 2));
    EXPECT_EQ(huge->rasterized, 1);
}

TEST_F(TextureCacheTest, ForgetsWhatWasUnseenForLong) {
    const auto blinking = std::make_shared<CountedSquare>(4), gone = std::make_shared<CountedSquare>(4);
    Frame({blinking, gone});
    for (int frame = 0; frame < TextureCache::kFramesKeptUnseen; ++frame) Frame({});
    Frame({blinking});
    Frame({});
    Frame({gone});
    EXPECT_EQ(blinking->rasterized, 1);
    EXPECT_EQ(gone->rasterized, 2);
}

}  // namespace
}  // namespace lexmoor
