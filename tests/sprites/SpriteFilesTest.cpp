/*
 * Turns an SVG drawing into picture files in a temporary folder and then loads them as the game
 * does. The first half checks the files themselves: pixel sizes, sidecar text and the list of
 * names. The second half reads the same files through ResourceFolder and rasterizes them at
 * several densities.
 */
#include <gmock/gmock.h>

#include "platform/desktop/resources/ResourceFolder.h"
#include "sprites/SpriteFiles.h"
#include "support/TempFolder.h"
#include "toolkit/Files.h"

namespace lexmoor::sprites {
namespace {

/// The width and height in a PNG's header.
std::pair<int, int> PixelSize(const std::string& png) {
    // PNG stores numbers with the highest byte first. The cast matters where char is signed, since
    // a byte above 127 would otherwise turn negative and spoil the value.
    const auto word = [&](int at) {
        int value = 0;
        for (int byte = at; byte < at + 4; ++byte) value = value << 8 | static_cast<unsigned char>(png.at(byte));
        return value;
    };
    // The signature takes 8 bytes and the length and type of the first chunk 8 more, so width is
    // at 16 and height at 20.
    return {word(16), word(20)};
}

TEST(SpriteFiles, EachDrawingMakesTheSharpPictureAndSmallerCopiesThatTheGameReads) {
    const TempFolder folder;
    folder.Write("chip.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="40" data-slice="20 0 20 0">)"
                             R"(<rect width="96" height="40" rx="20" fill="#fff"/></svg>)");
    WriteSprite(folder / "chip.svg", folder / "Sprites/chip");

    using Sizes = std::vector<std::pair<int, int>>;
    Sizes sizes;
    for (const char* file : {"chip.png", "chip@0.5.png", "chip@1.png"})
        sizes.push_back(PixelSize(folder.Read(std::string("Sprites/") + file)));
    // The drawing is 96 by 40. The file without a suffix holds it at 1.5 times, 144 by 60, and the
    // others at the scale in their names.
    EXPECT_EQ(sizes, (Sizes{{144, 60}, {48, 20}, {96, 40}}));
    EXPECT_EQ(folder.Read("Sprites/chip.sprite"), "96 40 20 0 20 0 0.5 1\n");
    std::vector<toolkit::Path> written = toolkit::ListFiles(folder / "Sprites");
    std::vector<toolkit::Path> named = SpriteFiles(folder / "Sprites/chip");
    std::ranges::sort(named);
    // Comparing both lists catches a file written but not named as well as one named but not
    // written.
    EXPECT_EQ(written, named);

    ResourceFolder resources(folder.Path());
    const PictureRef chip = resources.LoadPicture("Sprites/chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Size(), Vec2(96, 40));
    EXPECT_EQ(chip->Border(), (Insets{20, 0, 20, 0}));
    // The middle of the pill is white at every density.
    for (const float density : {0.5f, 0.7f, 1.f, 1.5f}) {
        // 0.7 has no copy of its own, yet the bitmap must have the exact width: 96 * 0.7 = 67.2,
        // rounded to 67.
        const Bitmap bitmap = chip->Rasterize(density);
        EXPECT_EQ(bitmap.width, std::lround(96 * density)) << density;
        EXPECT_EQ(bitmap.pixels.at(bitmap.height / 2 * bitmap.width + bitmap.width / 2), 0xffffffff) << density;
    }
}

}  // namespace
}  // namespace lexmoor::sprites
