#pragma once

#include <array>
#include <compare>
#include <string>

namespace lexmoor {

/// A cell of a letter grid: x counts columns from the left, y rows from the top.
struct Point {
    int x = 0;
    int y = 0;

    /// The compass counts y upwards, so `NORTH` is one row down the screen.
    static const Point NORTH, SOUTH, EAST, WEST, EASTNORTH, EASTSOUTH, WESTNORTH, WESTSOUTH, Zero, One;
    /// The step of each direction code. Code 0 is no direction, 1 to 4 are straight and 5 to 8 diagonal.
    static const std::array<Point, 9> Dirs;

    auto operator<=>(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr Point offset(int dx, int dy) { return *this = *this + Point{dx, dy}; }

    std::string ToString() const { return "x:" + std::to_string(x) + " y:" + std::to_string(y); }
};

inline constexpr Point Point::NORTH{0, 1}, Point::SOUTH{0, -1}, Point::EAST{1, 0}, Point::WEST{-1, 0};
inline constexpr Point Point::EASTNORTH{1, 1}, Point::EASTSOUTH{1, -1};
inline constexpr Point Point::WESTNORTH{-1, 1}, Point::WESTSOUTH{-1, -1};
inline constexpr Point Point::Zero{0, 0}, Point::One{1, 1};
inline constexpr std::array<Point, 9> Point::Dirs{Zero,      EAST,      NORTH,     WEST,     SOUTH,
                                                  EASTNORTH, EASTSOUTH, WESTNORTH, WESTSOUTH};

inline constexpr int kNoDirection = 0;
inline constexpr int kFirstDirection = 1;
inline constexpr int kLastDirection = 8;

constexpr bool IsDiagonal(int direction) { return direction >= 5; }

struct GridSize {
    int columns = 0;
    int rows = 0;

    bool operator==(const GridSize&) const = default;
    constexpr int CellCount() const { return columns * rows; }
    constexpr bool Contains(Point p) const { return p.x >= 0 && p.x < columns && p.y >= 0 && p.y < rows; }
    /// Cells are numbered row by row.
    constexpr int IndexOf(Point p) const { return p.y * columns + p.x; }
    constexpr Point PointAt(int index) const { return {index % columns, index / columns}; }
};

}  // namespace lexmoor
