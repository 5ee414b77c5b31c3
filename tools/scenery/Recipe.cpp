/*
 * Turns the text of a recipe into values for the whole picture and a list of layers in the order
 * written. ParseRecipe hands each line to ParseLine, which picks a parser by the first word. The
 * parsers throw std::runtime_error without saying where, and ParseRecipe adds the line number and
 * stops at the first error.
 */
#include "scenery/Recipe.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace lexmoor::scenery {
namespace {

double ParseNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must take up the whole text, so "12px" fails, as does the empty text after "x=";
    // infinity and NaN do parse and are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::runtime_error("'" + text + "' is not a number");
    }
    return number;
}

Color ParseColor(const std::string& text) {
    const bool isHex = text.find_first_not_of("0123456789abcdef") == std::string::npos;
    // Comes before std::stoi, whose own exceptions are not std::runtime_error and would slip past
    // the handler in ParseRecipe. "ff8000" gives 1, 0.502, 0 and full opacity.
    if (!isHex || (text.size() != 6 && text.size() != 8)) throw std::runtime_error("'" + text + "' is not a colour");
    const auto channel = [&](size_t i) { return std::stoi(text.substr(i * 2, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1};
}

Tone ParseTone(const std::string& text) {
    if (text == "dark") return Tone::Dark;
    if (text == "light") return Tone::Light;
    throw std::runtime_error("'" + text + "' is not a tone");
}

Layer ParseLayer(int line, const std::string& motif, std::istream& words) {
    Layer layer{line, motif};
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            layer.palette.push_back(ParseColor(word));
        } else {
            // A name given twice keeps its last value. Unknown names are accepted here and refused
            // when the layer is painted.
            layer.settings[word.substr(0, equals)] = ParseNumber(word.substr(equals + 1));
        }
    }
    return layer;
}

void ParseLine(int line, const std::string& text, Recipe& recipe) {
    // A # starts a comment, so colours are written without one. A line with nothing before it
    // leaves the first word empty and adds nothing.
    std::istringstream words(text.substr(0, text.find('#')));
    const auto next = [&] {
        std::string word;
        words >> word;
        return word;
    };
    const std::string first = next();
    if (first == "tone") {
        recipe.tone = ParseTone(next());
    } else if (first == "seed") {
        recipe.seed = static_cast<int>(ParseNumber(next()));
    } else if (first == "row") {
        recipe.rowCentre = ParseNumber(next());
    } else if (!first.empty()) {
        recipe.layers.push_back(ParseLayer(line, first, words));
    }
}

}  // namespace

Recipe ParseRecipe(const std::string& text) {
    Recipe recipe;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            ParseLine(number, line, recipe);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return recipe;
}

}  // namespace lexmoor::scenery
