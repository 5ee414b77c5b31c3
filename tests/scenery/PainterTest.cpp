/*
 * Paints small recipes through the parser, painter and JPEG encoder, and checks three things:
 * which recipes are refused and with what message, when two pictures have equal bytes, and which
 * file a background is read from at a given density. The last test writes its own pictures to a
 * temporary folder, so it needs no shipped art.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Format.h"
#include "platform/desktop/resources/ResourceFolder.h"
#include "scenery/Jpeg.h"
#include "scenery/Painter.h"
#include "support/TempFolder.h"

namespace lexmoor::scenery {
namespace {

// Recipes keep their own units at this width: a y of 1755 is valid though the thumbnail has only
// 234 rows.
constexpr int kThumbnailWidth = 144;

/// Why the build would refuse the recipe, or "accepted".
std::string Verdict(const std::string& text) {
    // Parsing comes first, so a faulty recipe is never painted. Only runtime_error becomes a
    // verdict; another exception fails the test.
    try {
        const Recipe recipe = ParseRecipe(text);
        CheckLegibility(PaintPicture(recipe, kThumbnailWidth), recipe.tone);
        return "accepted";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(Painter, RefusesFaultyRecipesAndIllegiblePictures) {
    const std::pair<const char*, const char*> cases[] = {
        {"tone dark\nsky 102040 203060  # night", "accepted"},
        {"tone light\nsky 102040 ffffff", "accepted"},
        {"sky 102040 808080", "accepted"},
        {"tone light\nsky 102040 203060", "too dark behind the letter wheel"},
        {"tone dark\nsky 102040 ffffff", "too light behind the letter wheel"},
        {"tone dark\nsky 102040 203060\nglow ffffff y=1755 size=900", "too light behind the letter wheel"},
        {"tone light\nsky ffffff ffffff", "too light behind the top bar"},
        {"tone grey", "line 1: 'grey' is not a tone"},
        {"\nsky 10204 203060", "line 2: '10204' is not a colour"},
        {"sky 102040 203060 to=12o0", "line 1: '12o0' is not a number"},
        {"sky 102040", "line 1: 'sky' needs more colours"},
        {"sky 102040 203060\nvolcano ff0000", "line 2: 'volcano' is not a motif"},
        {"sun ffffff ffffff radius=3", "line 1: 'sun' has no setting 'radius'"},
    };
    for (const auto& [recipe, verdict] : cases) EXPECT_THAT(Verdict(recipe), testing::HasSubstr(verdict)) << recipe;
}

TEST(Painter, APictureChangesWithItsSeedButNotWithHiddenLayers) {
    // The opening goes before the sky, so stars named there are painted over. Equal bytes also
    // show that they do not shift the random shapes of the ridges.
    const auto file = [](const std::string& opening) {
        const Recipe recipe = ParseRecipe(opening + "\nsky 102040 ffc080\nridges 406080 203040 y=1400 pines=90");
        return EncodeJpeg(PaintPicture(recipe, kThumbnailWidth));
    };
    EXPECT_TRUE(file("seed 1") == file("seed 1\nstars"));
    EXPECT_FALSE(file("seed 1") == file("seed 2"));
}

TEST(Painter, AWindowReadsTheSmallerCopyOfABackgroundWhenItIsDenseEnough) {
    // Both ends of the sky get the same colour, so any pixel tells which file it came from.
    const auto painted = [](const char* colour, double top, double bottom, int shrink) {
        return EncodeJpeg(PaintPicture(ParseRecipe(Format("sky {0} {0}", colour)), kThumbnailWidth), top, bottom,
                          shrink);
    };
    const TempFolder folder;
    // A copy of another colour shows which file was read.
    folder.Write("Backgrounds/lake.jpg", painted("ff0000", 0, kHeight, 1));
    folder.Write("Backgrounds/lake@0.5.jpg", painted("0000ff", 0, kHeight, 2));
    folder.Write("Backgrounds/Rows/lake.jpg", painted("ff0000", 100, 705, 1));
    folder.Write("Backgrounds/Rows/lake@0.5.jpg", painted("0000ff", 100, 705, 2));
    folder.Write("Backgrounds/alone.jpg", painted("ff0000", 0, kHeight, 1));
    ResourceFolder resources(folder.Path());
    EXPECT_EQ(resources.LoadPicture("Backgrounds/lake")->Size(), Vec2(144, 234));
    // The strip from 100 to 705 is 605 units high, which at a tenth gives 60 rows.
    EXPECT_EQ(resources.LoadPicture("Backgrounds/Rows/lake")->Size(), Vec2(144, 60));

    // Blue is the lowest byte. JPEG is lossy, so callers compare with 128, not with an exact
    // value.
    const auto blueness = [](const Bitmap& bitmap) { return static_cast<int>(bitmap.pixels.at(0) & 255); };
    // The copy is 72 pixels wide, enough up to density 0.5. At 0.6 the full file is read, and its
    // width is 90, five eighths of 144, not 86.
    const std::tuple<float, int, bool> cases[] = {
        {0.25f, 36, true}, {0.5f, 72, true}, {0.6f, 90, false}, {1, 144, false}};
    for (const auto& [density, width, fromCopy] : cases) {
        const Bitmap lake = resources.LoadPicture("Backgrounds/lake")->Rasterize(density);
        EXPECT_EQ(lake.width, width) << density;
        EXPECT_EQ(blueness(lake) > 128, fromCopy) << density;
        EXPECT_EQ(blueness(resources.LoadPicture("Backgrounds/Rows/lake")->Rasterize(density)) > 128, fromCopy);
        // Without a smaller copy, the full file serves low densities too.
        EXPECT_LT(blueness(resources.LoadPicture("Backgrounds/alone")->Rasterize(density)), 128) << density;
    }
    EXPECT_EQ(resources.LoadPicture("Backgrounds/lake")->Rasterize(0.5f).height, 117);
}

}  // namespace
}  // namespace lexmoor::scenery
