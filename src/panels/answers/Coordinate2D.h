#pragma once

#include <compare>

namespace lexmoor {

/// A square of a crossword: x is its column and y its row. Rows count down the screen, so `Top` is the square below.
struct Coordinate2D {
    int x = 0;
    int y = 0;

    auto operator<=>(const Coordinate2D&) const = default;
    constexpr Coordinate2D Left() const { return {x - 1, y}; }
    constexpr Coordinate2D Right() const { return {x + 1, y}; }
    constexpr Coordinate2D Top() const { return {x, y + 1}; }
    constexpr Coordinate2D Bottom() const { return {x, y - 1}; }
};

}  // namespace lexmoor
