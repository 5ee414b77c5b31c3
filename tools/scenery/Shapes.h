#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace lexmoor::scenery {

/// Every picture is designed on this many units, from the top left corner.
constexpr double kWidth = 1440, kHeight = 2340;
constexpr double kPi = std::numbers::pi;

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// Points in order: an open line, or a closed outline when it is filled.
using Shape = std::vector<Point>;

/// A step of `length` at `angle` radians clockwise from straight up.
inline Point Polar(double angle, double length) { return {std::sin(angle) * length, -std::cos(angle) * length}; }
inline double AngleOf(Point step) { return std::atan2(step.x, -step.y); }
inline double Radians(double degrees) { return degrees * kPi / 180; }

/// `steps` + 1 points of a curve, for t from 0 to 1.
Shape Trace(int steps, const std::function<Point(double t)>& curve);
/// The line y = `height`(x) across the whole picture and a little beyond.
Shape Skyline(const std::function<double(double x)>& height);
/// The point a fraction `t` of the way through a line's points.
Point Along(const Shape& line, double t);
/// The height of a left-to-right line at `x`.
double HeightAt(const Shape& line, double x);

Shape Ellipse(Point centre, double radiusX, double radiusY);
inline Shape Circle(Point centre, double radius) { return Ellipse(centre, radius, radius); }
Shape Box(double left, double top, double right, double bottom);
/// A line that sets out at `angle` and turns by `curl` radians over its length.
Shape Stem(Point start, double angle, double length, double curl);
/// A band along `spine` whose width goes from `startWidth` to `endWidth`.
Shape Ribbon(const Shape& spine, double startWidth, double endWidth);
/// A shape pointed at both ends; `plumpness` is its width over its length.
Shape Leaf(Point base, double angle, double length, double plumpness, double curl = 0);

/// The area between two lines that run the same way.
Shape Between(Shape first, const Shape& second);
/// The area from a left-to-right line down to the picture's lower edge.
Shape Below(Shape line);
/// A shape drawn round the origin, scaled and then moved to `origin`.
Shape Placed(Shape shape, Point origin, double scale = 1);

}  // namespace lexmoor::scenery
