#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "scenery/Jpeg.h"
#include "scenery/Painter.h"

namespace lexmoor::scenery {
namespace {

constexpr int kThumbnailWidth = 144;

/// Why the build would refuse the recipe, or "accepted".
std::string Verdict(const std::string& text) {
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
    const auto file = [](const std::string& opening) {
        const Recipe recipe = ParseRecipe(opening + "\nsky 102040 ffc080\nridges 406080 203040 y=1400 pines=90");
        return EncodeJpeg(PaintPicture(recipe, kThumbnailWidth));
    };
    EXPECT_TRUE(file("seed 1") == file("seed 1\nstars"));
    EXPECT_FALSE(file("seed 1") == file("seed 2"));
}

}  // namespace
}  // namespace lexmoor::scenery
