/*
 * Paints cliffs, an arch, boulders and icicles with a Brush, which supplies settings, colours,
 * random numbers and the canvas. Cliff and Arch each build a closed outline and hand it to
 * DrawStone, which clips its texture to that outline; Boulders and Icicles fill small shapes
 * directly. Heights are y values that grow downwards, so the setting "to" names a line on the
 * picture and not a length. Later fills cover earlier ones.
 */
#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

/// Fills a rock's outline with strata and upright facets, from the first colour at `top` to the second at `foot`.
void DrawStone(Brush& b, const Shape& outline, double top, double foot, const Shape& shadedEdge, double shadeWidth) {
    // The clip lets strata and facets run across the whole picture and past the rock's edge
    // without being fitted to it.
    b.canvas.Within(outline, [&] {
        const Shape all = Box(0, top - 80, kWidth, kHeight);
        b.canvas.Fill(all, b.Ink(0));
        // Gaps of 40 to 110 give a rock 1000 high between 9 and 25 beds.
        for (double y = top + 30; y < foot; y += b.chance(40, 110)) {
            const Noise bed = b.chance.NewNoise();
            const double thickness = b.chance(6, 30);
            b.canvas.Fill(Ribbon(Skyline([&](double x) { return y + 12 * bed(x / 170); }), thickness, thickness),
                          (b.chance() < 0.5 ? kWhite : kShadow).Faded(0.06));
        }
        for (double x = 0; x < kWidth; x += b.chance(25, 70)) {
            const double y = std::lerp(top, foot, b.chance(-0.05, 0.6)), length = b.chance(160, 420),
                         width = b.chance(18, 60);
            const Color facet = b.chance() < 0.35 ? kWhite.Faded(0.1) : kShadow.Faded(0.14);
            b.canvas.Fill({{x, y}, {x + width, y + width * 0.5}, {x + width * 0.8, y + length}, {x - 8, y + length}},
                          Paint::Down(y, y + length, {facet, facet.Faded(0)}));
        }
        // The rock must lie to the left of shadedEdge. One side of this band moves left into the
        // stone; the other moves 60 right, beyond the edge, so that the shadow reaches the outline
        // and the clip trims it.
        b.canvas.Fill(Between(Placed(shadedEdge, {-shadeWidth, 26}), Placed(shadedEdge, {60, -60})),
                      kShadow.Faded(0.18));
        b.canvas.Fill(all, Paint::Down(std::lerp(top, foot, 0.2), foot, {b.Ink(1).Faded(0), b.Ink(1)}));
    });
}

/// A wall that steps outwards in ledges and ends in a skirt of scree.
Shape Wall(Brush& b, Point top, double foot, double flare, double jag) {
    constexpr int kLedges = 11;
    Shape wall{top};
    for (int i = 1; i <= kLedges; ++i) {
        const double t = (i - b.chance(0, 0.5)) / kLedges, y = std::lerp(top.y, foot, t);
        // The fourth power keeps the wall steep and spreads it near the foot: before jitter, a
        // flare of 140 gives about 27 at half height and 140 at t = 1. A negative flare leans
        // left.
        const double x = top.x + flare * (0.3 * t + 0.7 * std::pow(t, 4)) + b.chance.Around(jag);
        // The extra point sits 16 higher and only a fifth of the way out, which makes a step; from
        // t = 0.7 down the slope runs on without one.
        if (t < 0.7) wall.push_back({std::lerp(wall.back().x, x, 0.2), y - 16});
        wall.push_back({x, y});
    }
    wall.push_back({top.x + flare * 1.4, foot + 60});
    return wall;
}

void DrawTurf(Brush& b, const Shape& brow) {
    const Noise fringe = b.chance.NewNoise();
    Shape hem = brow;
    for (Point& point : hem) point.y += 34 + 18 * fringe.Fractal(point.x / 46, 0.4);
    b.canvas.Fill(Between(brow, Placed(hem, {0, 12})), kShadow.Faded(0.15));
    b.canvas.Fill(Between(Placed(brow, {0, -4}), hem), b.Ink(2));
    for (const Point end : {brow.front(), brow.back()}) b.canvas.Fill(Ellipse(end + Point{0, 13}, 13, 17), b.Ink(2));
}

void Cliff(Brush& b) {
    const Point top = b.Place();
    const double half = b.Get("width", 400) / 2, foot = b.Get("to", 1800), flare = b.Get("flare", 140);
    const double jag = std::min(16.0, half * 0.2);
    const Noise bumps = b.chance.NewNoise();
    const Shape brow = Trace(120, [&](double t) {
        const double side = 2 * t - 1;
        // The eighth power leaves the brow level and drops it by 18 at the corners; halfway out it
        // adds only 0.07.
        return top + Point{half * side, 7 * bumps.Fractal(half * side / 90, 0.5) + 18 * std::pow(side, 8)};
    });
    const Shape left = Wall(b, brow.front(), foot, -flare, jag), right = Wall(b, brow.back(), foot, flare, jag);
    Shape outline(left.rbegin(), left.rend());
    outline.insert(outline.end(), brow.begin(), brow.end());
    outline.insert(outline.end(), right.begin(), right.end());
    DrawStone(b, outline, top.y, foot, right, std::min(half * 0.7, 110.0));
    if (b.palette().size() > 2) DrawTurf(b, brow);
}

void Arch(Brush& b) {
    const Point top = b.Place();
    const double half = b.Get("width", 900) / 2, foot = b.Get("to", 1700), thickness = b.Get("size", 150);
    const auto bow = [&](double reach, double rise, double flare) {
        const Noise wear = b.chance.NewNoise();
        return Trace(56, [&](double t) {
            const double lift = std::pow(std::abs(std::sin(t * kPi)), 0.75),
                         worn = 1 + 0.035 * wear.Fractal(t * 11, 0.6);
            return Point{top.x - std::cos(t * kPi) * (reach + flare * std::pow(1 - lift, 3)) * worn + lift * 40,
                         foot - lift * rise * worn};
        });
    };
    const Shape outer = bow(half, foot - top.y, 170),
                inner = bow(half - thickness * 1.35, foot - top.y - thickness, -50);
    // The first 34 points of the inner bow run from the left foot to just past the crown, so the
    // shade falls on the stone left of the opening.
    DrawStone(b, Between(outer, inner), top.y, foot, {inner.begin(), inner.begin() + 34}, 52);
}

void Boulders(Brush& b) {
    for (const auto [at, size] : b.Strew(5, 90)) {
        const Shape stone = Trace(6, [&](double t) {
            const Point rim = Polar((t - 0.5) * kPi, size * b.chance(0.8, 1.1));
            return at + Point{rim.x, rim.y * 0.75};
        });
        b.canvas.Fill(Ellipse(at, size * 1.2, size * 0.1), kShadow.Faded(0.15));
        b.canvas.Fill(stone, b.Ink(0));
        // Points 3 to 6 run from the stone's top to its right foot, so this face depends on the 6
        // given to Trace.
        b.canvas.Fill(
            {stone[3], stone[4], stone[5], stone[6], at + Point{size * 0.1, 0}, at + Point{size * 0.25, -size * 0.35}},
            b.Ink(0).Shaded(0.22));
    }
}

void Icicles(Brush& b) {
    const double size = b.Get("size", 500);
    for (double x = -20; x < kWidth + 20; x += b.chance(24, 52)) {
        // The square makes icicles longest at the sides: at size 500, 150 in the middle and 800 at
        // either edge, before the random factor.
        const double side = std::abs(x / kWidth * 2 - 1),
                     length = size * (0.3 + side * side * 1.3) * b.chance(0.5, 1.15);
        const double half = 16 + length * 0.05;
        b.canvas.Fill({{x - half, 0}, {x + half, 0}, {x, length}},
                      Paint::Down(length * 0.2, length + 200, {b.Ink(0), b.Ink(1)}));
        b.canvas.Fill({{x, 0}, {x + half, 0}, {x, length}}, kShadow.Faded(0.16));
    }
}

}  // namespace

Motifs RockMotifs() { return {{"cliff", Cliff}, {"arch", Arch}, {"boulders", Boulders}, {"icicles", Icicles}}; }

}  // namespace lexmoor::scenery
