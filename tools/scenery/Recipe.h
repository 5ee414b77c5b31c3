#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scenery/Color.h"

namespace lexmoor::scenery {

/// How bright a picture is behind the letter wheel. Pictures that are never played on have none.
enum class Tone { None, Dark, Light };

/// One line of a recipe: a motif, its palette and its settings.
struct Layer {
    int line = 0;
    std::string motif;
    std::vector<Color> palette;
    std::map<std::string, double> settings;
};

/// A picture, as docs/scenery.md describes it.
struct Recipe {
    Tone tone = Tone::None;
    int seed = 0;
    /// The height on which the chapter-row crop is centred; without it the picture has no row.
    std::optional<double> rowCentre;
    /// Back to front.
    std::vector<Layer> layers;
};

/// Throws std::runtime_error, naming the line, when the text is not a recipe.
Recipe ParseRecipe(const std::string& text);

}  // namespace lexmoor::scenery
