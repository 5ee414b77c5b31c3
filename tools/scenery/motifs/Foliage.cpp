/*
 * Draws leaves, branches and grasses by growing a stem and then hanging shapes on it with Along
 * and HeadingAt. Fronds and Leaves share the fan of ForEachShoot, while Vines, Grass and Reeds
 * start from strewn spots. Bough works in two passes: GrowTwigs paints the wood and collects buds,
 * and only then are leaves or blossoms laid over it.
 */
#include "scenery/motifs/Motifs.h"

namespace lexmoor::scenery {
namespace {

// Measures across a short stretch round t. Along clamps its fraction, so at t = 1 the stretch is
// 0.98 to 1 and the ends work too.
double HeadingAt(const Shape& stem, double t) { return AngleOf(Along(stem, t + 0.02) - Along(stem, t - 0.02)); }

void DrawVeinedLeaf(Brush& b, Point base, double angle, double length, Color color) {
    const double curl = b.chance.Around(0.5);
    b.canvas.Fill(Leaf(base, angle, length, 0.46, curl),
                  Paint(base, base + Polar(angle, length), {color.Shaded(0.25), color}));
    // Length and curl are cut by the same 0.92, so the rib bends at the leaf's own rate and
    // follows its middle, stopping short of the tip.
    const Shape rib = Stem(base, angle, length * 0.92, curl * 0.92);
    const Color vein = Mix(color, kWhite, 0.3).Faded(0.4);
    b.canvas.Fill(Ribbon(rib, length * 0.02, 0), vein);
    // Leaves of 150 units or less get the middle rib alone. The side veins shorten towards the tip
    // through the factor 1.1 - t.
    for (double t = 0.15; t < 0.75 && length > 150; t += 0.12) {
        for (const double side : {-0.8, 0.8}) {
            b.canvas.Fill(Ribbon(Stem(Along(rib, t), HeadingAt(rib, t) + side, length * 0.26 * (1.1 - t), -side * 0.4),
                                 length * 0.009, 0),
                          vein);
        }
    }
}

/// Calls `draw` for each of the layer's shoots, which fan out from its place.
void ForEachShoot(Brush& b, const std::function<void(double angle, double length)>& draw) {
    const int count = b.Count(5);
    const double aim = Radians(b.Get("angle", 0)), fan = Radians(b.Get("spread", 90)), size = b.Get("size", 600);
    // Puts each shoot in the middle of its share of the fan: 5 shoots over 90 degrees stand at
    // -36, -18, 0, 18 and 36 from the aim. A single shoot takes the aim itself.
    for (int i = 0; i < count; ++i) draw(aim + fan * ((i + 0.5) / count - 0.5), size * b.chance(0.72, 1.1));
}

void Fronds(Brush& b) {
    ForEachShoot(b, [&](double angle, double length) {
        // The curl has the sign of the lean, so a frond droops to the side it leans to and an
        // upright one stays straight.
        DrawFrond(b.canvas, Stem(b.Place(), angle, length, std::sin(angle) * 0.9), length * 0.2, b.AnyInk());
    });
}

void Leaves(Brush& b) {
    ForEachShoot(b, [&](double angle, double length) {
        const Shape stalk = Stem(b.Place(), angle, length * 0.42, std::sin(angle) * 0.2);
        const Color color = b.AnyInk();
        b.canvas.Fill(Ribbon(stalk, length * 0.018, length * 0.012), color.Shaded(0.25));
        // Starts a little before the stalk's end, so that no gap shows between stalk and blade.
        DrawVeinedLeaf(b, Along(stalk, 0.96), HeadingAt(stalk, 1), length * 0.62, color);
    });
}

void Vines(Brush& b) {
    for (const auto [tip, size] : b.Strew(9, 64)) {
        const double phase = b.chance(0, 6);
        // Hangs from the picture's upper edge down to the tip. The sway depends on the distance t
        // * tip.y, so long and short vines wave at the same pitch.
        const Shape stem = Trace(80, [&](double t) {
            return Point{tip.x + 24 * std::sin(phase + t * tip.y / 130), tip.y * t};
        });
        const Color color = b.AnyInk();
        b.canvas.Fill(Ribbon(stem, size * 0.12, 2), color.Shaded(0.3));
        // Climbs from the tip, changing sides at each leaf. Leaves grow from 0.65 of the size at
        // the tip towards 1.25 at the top. y / tip.y serves as the fraction for Along because the
        // stem's points are evenly spaced in height.
        for (double y = tip.y, side = 1; y > 0; y -= size * b.chance(0.45, 0.8), side = -side) {
            DrawVeinedLeaf(b, Along(stem, y / tip.y), kPi + side * b.chance(0.6, 1.2), size * (1.25 - 0.6 * y / tip.y),
                           color);
        }
    }
}

// Each stem bears four twigs until depth runs out, so Bough's depth of 2 gives 1 + 4 + 16 = 21
// stems. Buds are gathered in the caller's list instead of drawn, as later twigs would otherwise
// cross them.
void GrowTwigs(Brush& b, const Shape& stem, double length, int depth, std::vector<Spot>& buds) {
    b.canvas.Fill(Ribbon(stem, length * 0.042, 3), b.Ink(0));
    // Keeps buds about 52 units apart on a stem of whatever length, and leaves its first quarter
    // bare.
    for (double t = 1; t > 0.25; t -= 52 / length) {
        buds.push_back({Along(stem, t) + Point{b.chance.Around(24), b.chance.Around(24)}, b.chance(15, 30)});
    }
    for (double t = 0.22, side = 1; depth > 0 && t < 0.8; t += 0.18, side = -side) {
        const double twig = length * (0.58 - t * 0.36);
        GrowTwigs(b, Stem(Along(stem, t), HeadingAt(stem, t) + side * b.chance(0.5, 0.9), twig, -side * 0.4), twig,
                  depth - 1, buds);
    }
}

/// A branch in leaf, or with `blossom` in flower.
void Bough(Brush& b) {
    const double length = b.Get("size", 800), angle = Radians(b.Get("angle", 90));
    const bool inFlower = b.Get("blossom", 0) > 0;
    std::vector<Spot> buds;
    // The curl runs against the lean, so a bough that sets out level turns upwards.
    GrowTwigs(b, Stem(b.Place(), angle, length, -std::sin(angle) * 0.45), length, 2, buds);
    for (const Spot bud : buds) {
        const Color color = b.AnyInk(1);
        if (inFlower) {
            DrawBlossom(b, bud, color);
        } else {
            // Buds measure 15 to 30, so these leaves are 42 to 84 long and stay below the length
            // at which side veins are drawn.
            DrawVeinedLeaf(b, bud.at, angle + b.chance.Around(1.6), bud.size * 2.8, color);
        }
    }
}

void Grass(Brush& b) {
    const double lean = Radians(b.Get("angle", 0));
    for (const auto [foot, size] : b.Strew(60, 160)) {
        const Color color = b.AnyInk();
        // Five blades share a foot. Each sets out at 0.6 of its angle and turns by twice that
        // angle, so the outer ones bend over most.
        for (int blade = -2; blade <= 2; ++blade) {
            const double angle = lean + blade * 0.13 + b.chance.Around(0.1);
            b.canvas.Fill(
                Ribbon(Stem(foot + Point{blade * size * 0.03, 0}, angle * 0.6, size * b.chance(0.55, 1), angle * 2),
                       3 + size * 0.04, 0),
                color);
        }
    }
}

void Reeds(Brush& b) {
    for (const auto [foot, size] : b.Strew(20, 480)) {
        const double lean = b.chance.Around(0.12);
        const Shape stem = Stem(foot, lean, size, lean);
        b.canvas.Fill(Ribbon(stem, 8, 2), b.Ink(0));
        b.canvas.Fill(Ribbon(Stem(foot, -lean, size * 0.85, -lean * 8), 17, 0), b.Ink(0));
        // Starting at 0.76 with a length of 0.2, the head ends near 0.96 and lets the stem's tip
        // show above it.
        b.canvas.Fill(Leaf(Along(stem, 0.76), HeadingAt(stem, 0.85), size * 0.2, 0.2), b.Ink(1));
    }
}

}  // namespace

void DrawFrond(Canvas& canvas, const Shape& stem, double leafLength, const Paint& paint) {
    canvas.Fill(Ribbon(stem, leafLength * 0.08, 1), paint);
    for (double t = 0.1; t <= 1; t += 0.04) {
        // The side leaves are longest, 1.1 times leafLength, about 0.4 of the way up, and shrink
        // to about 0.3 at the tip.
        const double length = leafLength * (0.3 + 0.8 * std::sin(kPi * std::pow(t, 0.75)));
        for (const double side : {-1, 1}) {
            canvas.Fill(Leaf(Along(stem, t), HeadingAt(stem, t) + side * (1.15 - 0.7 * t), length, 0.125, -side * 0.3),
                        paint);
        }
    }
}

Motifs FoliageMotifs() {
    return {{"fronds", Fronds}, {"leaves", Leaves}, {"vines", Vines},
            {"bough", Bough},   {"grass", Grass},   {"reeds", Reeds}};
}

}  // namespace lexmoor::scenery
