/*
 * Keeps the running length at each point and looks a distance up in it, which gives an even speed
 * however far apart the points are; a smooth curve is first sampled into short straight lines.
 */
#include "engine/tween/Path.h"

namespace lexmoor {
namespace {

constexpr int kSamplesPerSpan = 10;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const Vec2 bend = (to - before) * ((1 - t) / 2) - (after - from) * (t / 2);
    return Lerp(from, to, t * t * (3 - 2 * t)) + bend * (t * (1 - t));
}

}  // namespace

Path::Path(std::vector<Vec2> points) : points_(std::move(points)), distances_{0} {
    // The points (0,0), (3,4) and (3,10) give the distances 0, 5 and 11.
    for (size_t i = 1; i < points_.size(); ++i) {
        distances_.push_back(distances_.back() + Distance(points_[i - 1], points_[i]));
    }
}

Path Path::Smooth(const std::vector<Vec2>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    // The first and last spans lack a neighbour on one side, so the end point stands in for it.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec2> samples{points.front()};
    for (int span = 0; span < last; ++span) {
        // From 1, because a span's first point is already there as the last sample of the one
        // before.
        for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
            const float t = static_cast<float>(sample) / kSamplesPerSpan;
            samples.push_back(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
        }
    }
    return Path(std::move(samples));
}

Vec2 Path::At(float fraction) const {
    const float distance = std::max(fraction, 0.f) * distances_.back();
    const size_t to = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    // Reached at or past the full length, and by a path of no length. Otherwise the next distance
    // is strictly greater, so the division below is never by 0.
    if (to == points_.size()) return points_.back();
    return Lerp(points_[to - 1], points_[to], (distance - distances_[to - 1]) / (distances_[to] - distances_[to - 1]));
}

}  // namespace lexmoor
