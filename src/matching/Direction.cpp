/*
 * Does the grid arithmetic of straight swipes by splitting the way between two cells into a unit
 * step and a step count. Multiplying them back tells whether the cells are in line, and the step's
 * index in Point::Dirs is the direction code. CharLine walks the cells with that same step, so on
 * a line it lands exactly on the end.
 */
#include "matching/Direction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lexmoor {
namespace {

constexpr std::array kDirAngles{0, 0, -90, 180, 90, -45, 45, -135, 135};

int Sign(int number) { return (number > 0) - (number < 0); }
Point StepAlong(Point way) { return {Sign(way.x), Sign(way.y)}; }
int StepCount(Point way) { return std::max(std::abs(way.x), std::abs(way.y)); }

int DirectionOf(Point step) { return std::ranges::find(Point::Dirs, step) - Point::Dirs.begin(); }

}  // namespace

int Direction::getDirection(Point start, Point end) {
    const Point way = end - start;
    // A way of (3, 3) is (1, 1) times 3, so it is in line. A way of (3, 1) gives (3, 3) back and
    // is not.
    return StepAlong(way) * StepCount(way) == way ? DirectionOf(StepAlong(way)) : kNoDirection;
}

int Direction::GetDirAngle(int dir, bool isRotated) {
    return kDirAngles.at(isRotated ? DirectionOf(-Point::Dirs.at(dir)) : dir);
}

Point TargetPointModel::GetTargetPoint(Point start, Point end) {
    // tan 22.5 degrees: the slope halfway between a straight line and a diagonal.
    constexpr double kHalfwaySlope = std::numbers::sqrt2 - 1;
    const Point way = end - start;
    Point step = StepAlong(way);
    // A way of (5, 2) becomes (5, 0), as 2 is below 0.414 * 5 = 2.07. A way of (5, 3) keeps both
    // parts and becomes (5, 5).
    if (std::abs(way.y) < kHalfwaySlope * std::abs(way.x)) step.y = 0;
    if (std::abs(way.x) < kHalfwaySlope * std::abs(way.y)) step.x = 0;
    return start + step * StepCount(way);
}

std::vector<Point> CharLine(Point start, Point end) {
    const Point step = Point::Dirs[Direction::getDirection(start, end)];
    std::vector<Point> cells{start};
    while (step != Point::Zero && cells.back() != end) cells.push_back(cells.back() + step);
    return cells;
}

}  // namespace lexmoor
