/*
 * Reads a sprite's size and borders from an SVG and writes them out as one line. It searches the
 * text instead of parsing XML: the root's opening tag is cut out, attributes are looked up in it,
 * and their numbers are checked one by one, then against each other. Errors do not name the
 * drawing; the caller adds that.
 */
#include "sprites/SpriteShape.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace lexmoor::sprites {
namespace {

constexpr auto kNotFound = std::string_view::npos;

std::string_view RootElement(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == kNotFound) throw std::runtime_error("there is no <svg> element");
    // Ends at the tag's '>', so attributes of elements inside the drawing are not found.
    return svg.substr(start, svg.find('>', start) - start);
}

std::optional<std::string_view> Attribute(std::string_view element, const std::string& name) {
    const std::string opening = name + "=\"";
    for (std::size_t at = element.find(opening); at != kNotFound; at = element.find(opening, at + 1)) {
        // Looking for width also hits the end of stroke-width, so a space must come before the
        // name. There is always a character before it, as the element starts with "<svg".
        const bool endsAnotherName = !std::isspace(static_cast<unsigned char>(element[at - 1]));
        if (endsAnotherName) continue;
        const std::string_view rest = element.substr(at + opening.size());
        return rest.substr(0, rest.find('"'));
    }
    return std::nullopt;
}

std::vector<int> Numbers(std::string_view element, const std::string& name, std::size_t count) {
    std::istringstream words{std::string(Attribute(element, name).value_or(""))};
    std::vector<int> numbers(count);
    for (int& number : numbers) words >> number;
    // The last number must end the text: "64px" stops at the "p" and is refused, as is a fifth
    // number where four are due.
    if (words.fail() || !words.eof() || std::ranges::min(numbers) < 0) {
        throw std::runtime_error(fmt::format("{} must be {} whole number(s), without a unit", name, count));
    }
    return numbers;
}

}  // namespace

SpriteShape ReadShape(std::string_view svg) {
    if (svg.find("<text") != kNotFound) throw std::runtime_error("letters must be drawn as paths, not as <text>");

    const std::string_view root = RootElement(svg);
    const std::vector<int> slice = Attribute(root, "data-slice") ? Numbers(root, "data-slice", 4) : std::vector<int>(4);
    const SpriteShape shape{
        Numbers(root, "width", 1)[0], Numbers(root, "height", 1)[0], slice[0], slice[1], slice[2], slice[3]};

    // An odd size would give part of a pixel: 65 units at a density of 0.5 make 32.5 pixels.
    if (shape.width == 0 || shape.height == 0 || shape.width % 2 != 0 || shape.height % 2 != 0) {
        throw std::runtime_error("width and height must be even and above 0, to come out as whole pixels");
    }
    // Borders may meet, as 32 and 32 do in a width of 64, but not cross.
    if (shape.left + shape.right > shape.width || shape.top + shape.bottom > shape.height) {
        throw std::runtime_error("the borders of data-slice overlap");
    }
    return shape;
}

// A 64 by 32 sprite with borders of 8 and a copy at 0.5 gives "64 32 8 8 8 8 0.5".
std::string SidecarText(const SpriteShape& shape, std::span<const double> copyDensities) {
    std::string line =
        fmt::format("{} {} {} {} {} {}", shape.width, shape.height, shape.left, shape.top, shape.right, shape.bottom);
    for (const double density : copyDensities) line += fmt::format(" {}", density);
    return line + "\n";
}

}  // namespace lexmoor::sprites
