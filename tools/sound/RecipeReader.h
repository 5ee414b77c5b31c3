#pragma once

#include <string>
#include <vector>

#include "sound/Recipe.h"

namespace lexmoor::sound {

struct RecipeFile {
    std::string name;
    std::string text;
};

/// The clips that the files describe, in the notation of docs/art.md. An instrument serves every line after it, in
/// later files too. Throws std::runtime_error, starting with "file:line: ", at the first faulty line.
std::vector<Recipe> ReadRecipes(const std::vector<RecipeFile>& files);

}  // namespace lexmoor::sound
