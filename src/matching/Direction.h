#pragma once

#include <vector>

#include "board/PutWay.h"

// The geometry of a straight swipe. Directions are the codes of `Point::Dirs`.

namespace lexmoor {

struct Direction {
    /// `kNoDirection` unless the two cells differ and lie on one row, column or diagonal.
    static int getDirection(Point start, Point end);
    /// Degrees anticlockwise from rightwards, as seen on the screen. `isRotated`: the board is upside down.
    static int GetDirAngle(int dir, bool isRotated = false);
    /// The cell of the last of `len` letters.
    static Point GetLastPoint(const PutWay& way, int len) { return way.CellOf(len - 1); }
};

struct TargetPointModel {
    /// Moves `end` onto the nearest of the eight lines through `start`. The answer may lie outside the grid.
    static Point GetTargetPoint(Point start, Point end);
};

/// The cells from `start` to `end`, both included. Only `start` when they are not in line.
std::vector<Point> CharLine(Point start, Point end);

}  // namespace lexmoor
