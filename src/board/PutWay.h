#pragma once

#include <vector>

#include "board/Point.h"
#include "platform/Text.h"

namespace lexmoor {

/// The letter of a blocked cell.
inline constexpr char16_t kBarrier = u'\u25CF';

/// Where one word, or filler, lies on the board: along a straight line, or in Twist along a path.
struct PutWay {
    /// The weight of a filler, and of whatever is read back from storage.
    static constexpr float kUnscored = 2;

    PutWay() = default;
    PutWay(Text word, int x, int y, int dir, float weight)
        : word(std::move(word)), x(x), y(y), dir(dir), weight(weight) {}
    explicit PutWay(Text word) : word(std::move(word)) {}

    /// The cell of a letter of a straight placement.
    Point CellOf(int letter) const { return Point{x, y} + Point::Dirs[dir] * letter; }

    Text word;  ///< A straight filler's one letter; empty for Twist's fillers.
    int x = 0;
    int y = 0;
    int dir = kNoDirection;
    float weight = 0;  ///< The score it was chosen with.

    std::vector<Point> path;
    Text chars;  ///< The letter at each cell of `path`.
};

}  // namespace lexmoor
