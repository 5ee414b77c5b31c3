/*
 * Builds the outlines that the motifs fill, as lists of points in picture units. Lines come from
 * sampling a function or from stepping along a slowly turning heading. Band gives such a line a
 * thickness, and Between joins two lines into one outline, on which Band and Below both rest.
 */
#include "scenery/Shapes.h"

#include <algorithm>

namespace lexmoor::scenery {
namespace {

// Takes the heading at a point from its two neighbours, or from the one it has at an end. The
// spine needs two or more points, since i is divided by the last index.
Shape Band(const Shape& spine, const std::function<double(double t)>& width) {
    Shape left, right;
    const size_t last = spine.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const double heading = AngleOf(spine[std::min(i + 1, last)] - spine[i == 0 ? 0 : i - 1]);
        const Point side = Polar(heading + kPi / 2, width(static_cast<double>(i) / last) / 2);
        left.push_back(spine[i] - side);
        right.push_back(spine[i] + side);
    }
    return Between(left, right);
}

}  // namespace

Shape Trace(int steps, const std::function<Point(double)>& curve) {
    Shape line;
    for (int i = 0; i <= steps; ++i) line.push_back(curve(static_cast<double>(i) / steps));
    return line;
}

Shape Skyline(const std::function<double(double)>& height) {
    return Trace(380, [&](double t) {
        const double x = std::lerp(-40, kWidth + 40, t);
        return Point{x, height(x)};
    });
}

Point Along(const Shape& line, double t) {
    const double place = std::clamp(t, 0.0, 1.0) * (line.size() - 1);
    // Stopping one short of the last point keeps line[i + 1] valid: with 5 points and t = 1, place
    // is 4, i is 3 and the remainder of 1 gives the last point.
    const size_t i = std::min(static_cast<size_t>(place), line.size() - 2);
    return line[i] + (line[i + 1] - line[i]) * (place - i);
}

double HeightAt(const Shape& line, double x) {
    // A binary search, so x must not fall along the line. It takes the first point at or right of
    // x without interpolating; Skyline's points are 4 units apart.
    const auto found = std::ranges::lower_bound(line, x, {}, &Point::x);
    return found == line.end() ? line.back().y : found->y;
}

Shape Ellipse(Point centre, double radiusX, double radiusY) {
    // Wider ellipses get more points: a radius of 100 gives 12 + 70 = 82 steps.
    return Trace(12 + static_cast<int>(std::sqrt(std::abs(radiusX)) * 7), [&](double t) {
        return centre + Point{std::cos(t * 2 * kPi) * radiusX, std::sin(t * 2 * kPi) * radiusY};
    });
}

Shape Box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Shape Stem(Point start, double angle, double length, double curl) {
    const int steps = 8 + static_cast<int>(length / 14);
    Shape line{start};
    for (int i = 0; i < steps; ++i) line.push_back(line.back() + Polar(angle + curl * i / steps, length / steps));
    return line;
}

Shape Ribbon(const Shape& spine, double startWidth, double endWidth) {
    return Band(spine, [&](double t) { return std::lerp(startWidth, endWidth, t); });
}

Shape Leaf(Point base, double angle, double length, double plumpness, double curl) {
    return Band(Stem(base, angle, length, curl),
                [&](double t) { return length * plumpness * std::sin(kPi * std::pow(t, 0.85)); });
}

Shape Between(Shape first, const Shape& second) {
    // The second line is added backwards, so that the outline goes out along one and returns along
    // the other.
    first.insert(first.end(), second.rbegin(), second.rend());
    return first;
}

Shape Below(Shape line) {
    const Shape edge{{line.front().x, kHeight}, {line.back().x, kHeight}};
    return Between(std::move(line), edge);
}

Shape Placed(Shape shape, Point origin, double scale) {
    for (Point& point : shape) point = origin + point * scale;
    return shape;
}

}  // namespace lexmoor::scenery
